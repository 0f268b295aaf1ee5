#pragma once
// The player's relics. Every change set (a relic reply, a sale, the relic part of a sync block) goes through
// OnUpdateInfo, which updates the relics in place, recomputes their strengthen states, the automatic
// strengthening proposal and the relic-slot red dots, then fires RELIC_UPDATE on the global bus. The reset
// dialogs listen on the store's own bus for RESET_OPERATE_SUCCESS (the rolled ids as text) and
// SET_OPTIONAL_ATTR_SUCCESS (the replaced attribute's index).
//
//   RelicInfoPtr relic = RelicProxy::getInstance().GetRelic(id);   // null when the player has no such relic

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Game/Relic/RelicInfo.h"
#include "RelicProtocol.pb.h"
#include "engine/core/Any.h"
#include "engine/core/Object.h"
#include "engine/util/OrderedMap.h"
#include "framework/core/Observer.h"

class RelicProxy : public engine::Object {
  public:
    static constexpr int RESET_OPERATE_SUCCESS = 1;
    static constexpr int SET_OPTIONAL_ATTR_SUCCESS = 2;
    // Level-open id and function name of relics.
    static constexpr int32_t kRelicLevelOpenId = 29;
    static constexpr const char* kRelicFunction = "relic";

    static RelicProxy& getInstance();

    void OnUpdateInfo(const ProtoMessage::MsgRelicChangedResult& result);
    void UpdateUserData(const ProtoMessage::MsgUserRelicResetInfo& info);

    RelicInfoPtr GetRelic(const std::string& relic_id) const;
    RelicInfoPtr GetRelicCopy(const std::string& relic_id) const;
    bool CheckRelicHave(const std::string& relic_id) const { return _dic_relic.contains(relic_id); }
    RelicInfoPtr GetRelicDress(const std::string& hid) const;
    int GetUndressCount() const;
    // Every relic no hero wears, higher level first, then lower config id; the arguments narrow nothing.
    std::vector<RelicInfoPtr> GetLstRelicUndress(int32_t job = 0, int32_t hero_cid = 0) const;
    // Every relic: strengthenable first, at the maximum last; then higher level, then lower config id.
    std::vector<RelicInfoPtr> GetLstRelicStrengthen() const;
    // Unworn relics held at that level, and of that config at that level.
    int32_t UndressCountAt(int32_t quality_level) const;
    int32_t UndressCountAt(int32_t quality_level, int32_t cfg_id) const;

    // The automatic strengthening proposal: targets, higher level first, and their materials by target id.
    std::vector<RelicInfoPtr> lst_relic_can_auto_strengthen;
    std::map<std::string, std::vector<std::string>> dic___relic_id_to___lst__relic_id_from;
    UesrRelicResetInfo user_relic_reset_info;
    Observer observer;

  private:
    RelicProxy();
    void _ChangeQualityLevelCount(int32_t cfg_id, int32_t quality_level, int32_t delta);
    bool _IfCanStrengthen(const RelicInfo& relic) const;
    void _UpdateRelicState();
    void _UpdateRelicAutoStrengthen();
    bool _AddRelicCanAutoStrengthen(std::vector<RelicInfoPtr>& group);
    void _CheckRedDot();
    void _CheckRedDot(const HeroInfo& hero);
    void _onHeroInfo(const engine::Any& arg);

    engine::OrderedMap<std::string, RelicInfoPtr> _dic_relic;
    std::map<int32_t, std::map<int32_t, int32_t>> _dic__quality_level__dic_cid_count;
    std::map<int32_t, int32_t> _dic__quality_level__count;
};
