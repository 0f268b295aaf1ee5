#pragma once
// The daily dungeons' state: the player's saved daily dungeon lineup and, per dungeon, the fights used and
// bought today. The user data fills it; a fight, sweep or purchase reply replaces its one dungeon. The checks
// answer from it and the dungeon table: open today, a fight left, a purchase left, something to do anywhere.
//
//   DailyDungeonCommand::BuyDailyDungeonFightCount(dungeon_id, 1);
//   if (DailyDungeonProxy::getInstance().CanFight(dungeon_id)) ...

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "DailyDungeonProtocol.pb.h"
#include "engine/core/Object.h"
#include "framework/core/Observer.h"
#include "framework/net/HttpForm.h"

class DailyDungeonProxy : public engine::Object {
  public:
    static constexpr int32_t OBSERVER_DAILY_DUNGEON_INFO_UPDATE = 1;
    using Model = std::shared_ptr<const ProtoMessage::MsgDailyDungeonModel>;

    static DailyDungeonProxy& getInstance();
    static DailyDungeonProxy& Instance() { return getInstance(); }

    std::function<void()> OnGetDailyDungeonInfoSucc;
    std::function<void(const ProtoMessage::MsgStartDailyDungeonFightResult&)> OnStartDailyDungeonFightSucc;
    std::function<void()> OnStartDailyDungeonFastFightSucc;
    std::function<void()> OnBuyDailyDungeonFightCountSucc;

    // The saved lineup as the server sends it; none until the first update.
    std::optional<std::string> Team;
    std::map<int32_t, Model> DungeonMaps;
    Observer observer;

    // The whole state: the lineup and every dungeon, replacing what was held.
    void UpdateInfo(const ProtoMessage::MsgGetDailyDungeonInfoResult& info);
    void SetDailyDungeon(const ProtoMessage::MsgDailyDungeonModel& model);
    Model GetDailyDungeon(int32_t dungeon_id) const;

    // A dungeon with no state or no table row has no fight and no purchase left; one past the VIP row's list
    // has no purchase.
    bool CanFight(int32_t dungeon_id) const;
    bool CanBuy(int32_t dungeon_id) const;
    // Whether the dungeon opens on today's weekday of the server's zone; false without a row.
    bool IsTimeOpen(int32_t dungeon_id) const;
    // Some dungeon the player's level reaches is open today and has a fight left.
    bool RedPointStatus() const;
    // The state is stale: never fully loaded, or last loaded on an earlier server day.
    bool Fresh() const;

    // The replies, reachable for tests.
    void _getDailyDungeonInfo(const ProtoMessage::MsgGetDailyDungeonInfoResult& result);
    void _startDailyDungeonFight(const ProtoMessage::MsgStartDailyDungeonFightResult& result);
    void _startDailyDungeonFastFight(const ProtoMessage::MsgStartDailyDungeonFastFightResult& result);
    void _buyDailyDungeonFightCount(const ProtoMessage::MsgBuyDailyDungeonFightCountResult& result);

    void GetDailyDungeonInfo(Tavrel::HttpForm form);
    void StartDailyDungeonFight(Tavrel::HttpForm form);
    void StartDailyDungeonFastFight(Tavrel::HttpForm form);
    void BuyDailyDungeonFightCount(Tavrel::HttpForm form);

  private:
    int32_t _fresh_time = 0;
};

class DailyDungeonCommand {
  public:
    static void GetDailyDungeonInfo();
    static void StartDailyDungeonFight(int32_t dungeon_stage_id, const std::string& team, int32_t fight_power);
    static void StartDailyDungeonFastFight(int32_t dungeon_stage_id);
    static void BuyDailyDungeonFightCount(int32_t dungeon_Id, int32_t count);
};
