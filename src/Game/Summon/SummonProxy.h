#pragma once
// The single holder of the player's summon places. A place asked for is created when missing, so the answer
// always exists (a place the server never sent has no configuration). Each state reply fires
// SUMMON_PLACE_INFO_UPDATE then SUMMON_PLACE_FREE_TIME on the global bus and recomputes the summon red dots; a
// per-second countdown, started by the first reply, fires SUMMON_PLACE_FREE_TIME once in a second in which some
// place's free time runs out.
//
//   SummonPlaceInfo& place = SummonProxy::getInstance().GetSummonPlaceInfo(1);

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Hero/HeroEnums.h"
#include "Game/Item/ThingPtr.h"
#include "Game/Summon/SummonEnums.h"
#include "Game/Summon/SummonPlaceInfo.h"
#include "SummonProtocol.pb.h"
#include "engine/core/Object.h"

class SummonProxy : public engine::Object {
  public:
    static SummonProxy& getInstance();
    static SummonProxy& Instance() { return getInstance(); }

    int32_t max_place_id = 0;  // never decreases
    ServerShared::SummonType summon_type = ServerShared::SummonType::NONE;

    SummonPlaceInfo& GetSummonPlaceInfo(int32_t place_id);
    SummonPlaceInfo& GetSummonPlaceInfo(ServerShared::SummonPlaceID place_id) {
        return GetSummonPlaceInfo(ServerShared::toInt(place_id));
    }
    void UpdateSummonPlaceInfo(const ProtoMessage::MsgSummonInfoResult& msg);

    // Posts the free, gift and ten-pull red dots of every place; also run on every goods change.
    static void RedDot();
    bool IsUnlock(int32_t place_id, int32_t need_level) const;
    bool IsPlaceOneUnlock(int32_t place_id);
    // Some configured place of this kind has its free time run out (free counts are not consulted).
    bool IfHaveFreeTime(ServerShared::SummonPlaceType type) const;

    // Free pulls left at a place, and the level it needs (0 while it is not configured).
    int GetSummonFreeCount(int32_t place_id);
    int GetPlaceNeedLevel(int32_t place_id);

    // The best hero quality level among the heroes, and the best relic quality among the relics; 0 for none.
    static int32_t GetSummonMaxHeroQualityLevel(const std::vector<ThingPtr>& things);
    static int32_t GetSummonMaxRelicQualiity(const std::vector<ThingPtr>& things);
    static ServerShared::SummonQualityColor GetColorByHeroQualityLevel(ServerShared::HeroQualityLevel level);
    static ServerShared::SummonQualityColor GetColorByRelicQuality(ServerShared::QualityType quality);
    // "R+" for place 1 up to "SSR+" for place 11; empty for other places.
    static std::string GetQualityLevelStr(ServerShared::SummonPlaceID place);

    // Hero fragment counts remembered by the event summon panels.
    void SetSuiPian(int32_t hero_cid, int32_t count, ServerShared::ThingType type);
    int32_t GetSuiPian(int32_t hero_cid, ServerShared::ThingType type) const;

    // Registered with the scheduler by the first state reply.
    void _UpdateTime();

    // Every stored place, by id.
    const std::map<int32_t, std::unique_ptr<SummonPlaceInfo>>& places() const { return _dic_place_info; }

  private:
    SummonProxy() = default;

    std::map<int32_t, std::unique_ptr<SummonPlaceInfo>> _dic_place_info;
    std::map<int32_t, std::map<ServerShared::ThingType, int32_t>> _qian_suipian_dic;
    bool _if_register_update = false;
};
