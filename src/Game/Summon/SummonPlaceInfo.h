#pragma once
// The player's state at one summon place, kept by SummonProxy for the process. It answers what a pull there
// costs: whether free pulls cover it, which ticket pays and how many tickets are missing.
//
//   auto& place = SummonProxy::getInstance().GetSummonPlaceInfo(6);
//   if (place.NeedBuyGoodsCount(10) > 0 && place.config && place.config->can_use_gold()) ...  // gold pays

#include <cstdint>
#include <map>

#include "Game/Summon/SummonConfigManager.h"
#include "SummonProtocol.pb.h"

class SummonPlaceInfo {
  public:
    int32_t place_id = 0;
    int32_t summon_free_count = 0;
    int32_t next_free_time = 0;  // server seconds
    int32_t free_time_left = 0;  // seconds until next_free_time, counted down by the proxy
    int32_t gift_num_id = 0;
    int32_t gift_process = 0;
    int32_t count_floors = 0;
    SummonConfigManager::PlaceConfig config;                             // null while the place is not configured
    std::map<int32_t, SummonConfigManager::WeightConfig> dic_wish_type;  // wish key -> wished weight row

    void SetPlaceId(int32_t id) { place_id = id; }
    // Takes the server's state; wish pairs that do not parse or name an unknown row are skipped.
    void FromMsg(const ProtoMessage::MsgSummonInfo& msg);

    // Tickets missing for a pull of `request_count` (1 or 10): 0 when free pulls or held tickets pay it; the
    // request count itself without a configuration.
    int64_t NeedBuyGoodsCount(int32_t request_count) const;
    // The ticket that pays a pull of `request_count`: the cost ticket unless too few of it are held and enough
    // of the pre-cost ticket are; 0 without a configuration. The held count is compared with the pull count.
    int32_t GetBuyGoodsId(int32_t request_count) const;
    // Open now: switched on by the server and within its start and end time.
    bool IfOpen() const;
    // Lowers free_time_left by one when above 0; true when that made it reach 0.
    bool CheckFreeTime();
    // A free pull can be taken now.
    bool FreeReady() const;
};
