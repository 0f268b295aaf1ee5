#pragma once
// The wishing fountain: the seasons and gift packs the server configures, and the player's wishes, purchases
// and claimed feedback rewards. A season is current while the server clock lies within its open and end times;
// the first one inserted wins when seasons overlap, and a closed one counts as none. The lobby shows the entry
// while IsOpen and its red dot from EventShowRedDot; OnGetInfo fires TREVI_FOUNTAIN_UPDATE_INFO.
//
//   auto season = TreviFountainProxy::getInstance().CurrentGlobalConfig();   // null outside a season

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "ActivityProtocol.pb.h"
#include "CommonProtocol.pb.h"
#include "Game/Item/ThingPtr.h"
#include "Game/TreviFountain/TreviFountainConfigs.h"
#include "SummonProtocol.pb.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/util/OrderedMap.h"
#include "protocol/ServerShared.h"

// One feedback reward as listed: claimable first, then in progress, then claimed.
struct TFFeedBackTaskConfig {
    int32_t reward_id = 0;
    std::string reward;
    int32_t wish_times = 0;
    ServerShared::TaskState state = ServerShared::TaskState::NONE;

    static TFFeedBackTaskConfig GetTaskConfig(const TreviFountainTaskConfig& row);
    bool CompareTo(const TFFeedBackTaskConfig& other) const;
};

class TreviFountainProxy : public engine::Object {
  public:
    using GlobalConfig = ProtoMessage::MsgActivityTreviFountainGlobalConfig;
    using GiftConfig = ProtoMessage::MsgActivityTreviFountainGiftConfig;
    static constexpr int32_t kNoSeason = -1;
    static constexpr const char* kFunction = "trevi_fountain";

    static TreviFountainProxy& getInstance();

    void UnPackConfigs(const ProtoMessage::MsgActivityTreviFountainConfigResult& result);
    void OnGetInfo(const ProtoMessage::MsgActivityTreviFountainInfo& info);

    int32_t CurrentSeason() const;
    engine::Ptr<const GlobalConfig> CurrentGlobalConfig() const;
    bool IsOpen() const;
    int32_t GetGiftBuyCount(int32_t gift_id) const;
    int32_t GetEveryDayGiftBuyCount(int32_t gift_id) const;
    // The wish stone's icon, loaded at once under the caller's key.
    engine::Shared<engine::Sprite> LoadGoodsSprite(int64_t owner_key) const;
    int32_t WishGoodsId() const;

    bool BigBonusSet() const;
    bool HaveNewBigBonusChoose() const;
    void SetCount();
    void UpdateBigBonusRP();
    bool TaskRedDot() const;
    bool GiftRedDot() const;
    bool CanWish() const;
    bool FeedBackTaskRedDot() const;
    bool EventShowRedDot() const;
    // The best item of a wish and where it stands: ORANGE and its index for the big bonus, else PURPLE for a
    // rare ordinary reward (weight 5 or less) or BLUE, with index -1.
    std::pair<ServerShared::QualityType, int32_t> CalculateMaxBonusQuality(
        const google::protobuf::RepeatedPtrField<ProtoMessage::MsgThing>& things, int32_t place_id) const;
    // The open big-bonus choices of a place: its weights of the place's own type that the player's level reaches.
    static std::vector<engine::Shared<const ProtoMessage::MsgSummonWeightConfigInfo>> OpenBigBonusChoices(
        int32_t place_id);

    const engine::OrderedMap<int32_t, GiftConfig>& dic_id__gift_config() const { return _dic_id__gift_config; }
    int32_t summon_place() const { return _summon_place; }

    bool gift_tab_reddot_has_show = false;
    bool is_displace = false;
    // The stone the exchange spends: a copy taken when a choose dialog's OK passes its count check, so that
    // later clicks in a choose dialog change nothing until they are confirmed. Null when none is put in.
    ThingPtr chosen_stone;
    std::vector<int32_t> lst_reward_got;
    int32_t already_wish_times = 0;

  private:
    TreviFountainProxy() = default;

    engine::OrderedMap<int32_t, GlobalConfig> _dic_season__global_config;
    engine::OrderedMap<int32_t, GiftConfig> _dic_id__gift_config;
    std::map<int32_t, int32_t> _dic_gift_buy_count;
    std::map<int32_t, int32_t> _dic_every_day_gift_buy_count;
    int32_t _summon_place = 0;
    int32_t _init_big_bonus_count = 0;
};
