#pragma once
// The towers' state: for the sky tower and each profession tower the layer reached, the saved lineup and (the
// profession towers) the fights made; for the sky tower the sky stones with their refresh and purchase counts,
// and the two public records of each layer asked for. Every change is told on `observer`: SKY_TOWER_INFO after
// a tower info or a stone info, SKY_TOWER_LAYER_INFO after layer records, SKY_MOVE when a fight result closes.
//
//   auto& towers = SkyTowerProxy::getInstance();
//   if (towers.GetLayer(TowerType::Common) < 0) SkyTowerCommand::requestSkyTowerInfo(TowerType::Common);

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Tower/TowerConfigs.h"
#include "ProfressionTowerProtocol.pb.h"
#include "SkyTowerProtocol.pb.h"
#include "engine/core/Object.h"
#include "framework/core/Observer.h"

namespace ServerShared {
enum class SkyTowerRecordType : int32_t { FIGHT_EARLY = 1, FIGHT_VALUE_MIN = 2 };
}

// The two public records of one sky tower layer.
class SkyTowerLayerInfo {
  public:
    std::shared_ptr<ProtoMessage::MsgSkyTowerLayerRecord> record_early;
    std::shared_ptr<ProtoMessage::MsgSkyTowerLayerRecord> record_fight_value_min;

    // Keeps a record under its type; other types are ignored.
    void setRecord(const ProtoMessage::MsgSkyTowerLayerRecord& record);
    // The holder's name of a record type, or null when there is none or it is unnamed.
    const std::string* getRecordName(int32_t type) const;
};

class SkyTowerProxy : public engine::Object {
  public:
    static SkyTowerProxy& getInstance();

    Observer observer;
    int32_t stone_count = 0;
    int32_t refresh_time = 0;
    int32_t stone_count_buy = 0;
    int32_t refresh_time_buy = 0;
    bool in_skytower_scene = false;
    std::function<void()> OnChangeTeamSucc;

    // The layer reached, or -1 while the tower's info has not come.
    int32_t GetLayer(TowerType tower) const;
    std::string GetTeam(TowerType tower) const;
    void SetTeam(TowerType tower, const std::string& team);
    // Fights left in a profession tower; 0 or below when none.
    int32_t GetBattle_num(TowerType tower) const;
    // The config ids of the player's heroes of another job than the tower's.
    std::vector<int32_t> GetIgoreCid(TowerType tower) const;
    SkyTowerLayerInfo* getLayerInfo(int32_t layer);
    std::string getLayerRecordName(int32_t layer, int32_t type);
    // "HH:MM:SS", the hours uncut.
    static std::string GetTime(int32_t seconds);
    bool in_skytower_scene_and_double_reward() const;

    void onGetSkyTowerInfo(const ProtoMessage::MsgSkyTowerInfoResult& result);
    void OnGetProfressionInfo(const ProtoMessage::MsgProfressionTowerInfoResult& result);
    void onSkyTowerSweep(const ProtoMessage::MsgSkyStoneInfoResult& result);
    void onStoneBuy(const ProtoMessage::MsgSkyStoneInfoResult& result);
    void onLayerRecord(const ProtoMessage::MsgSkyTowerLayerRecordResult& result);
    void onSkyTowerFight(int32_t layer, const ProtoMessage::MsgSkyTowerFightResult& result);
    void onSkyTowerFight(TowerType tower, int32_t layer, const ProtoMessage::MsgProfressionTowerBattleResult& result);

    void applyTowerInfo(const ProtoMessage::MsgSkyTowerInfo& info);
    void applyProfressionInfo(const ProtoMessage::MsgProfressionTowerInfo& info);
    void applyStoneInfo(const ProtoMessage::MsgSkyStoneInfo& info);

  private:
    SkyTowerProxy() = default;
    void fireMove();

    std::map<TowerType, int32_t> _dic_layer;
    std::map<TowerType, std::string> _dic_team;
    std::map<TowerType, int32_t> _dic_battle_num;
    std::map<int32_t, SkyTowerLayerInfo> _dic__layer__info;
};
