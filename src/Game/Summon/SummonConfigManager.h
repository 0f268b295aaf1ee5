#pragma once
// The server's summon configuration: every place's costs and times, the weighted rewards of each place and the
// pity floors. The tables are empty until the first configuration reply and each later reply refills them whole.
// Rows are shared records: a place state keeps the row it was given (and its wishes keep theirs) across a reload.
//
//   auto config = SummonConfigManager::GetConfigPlace(6);   // null when the place is not configured
//   if (config && config->can_use_gold()) ...

#include <cstdint>
#include <vector>

#include "Game/Summon/SummonEnums.h"
#include "SummonProtocol.pb.h"
#include "engine/core/Ref.h"

class SummonConfigManager {
  public:
    using PlaceConfig = engine::Shared<const ProtoMessage::MsgSummonPlaceConfigInfo>;
    using WeightConfig = engine::Shared<const ProtoMessage::MsgSummonWeightConfigInfo>;
    using WeightList = std::vector<WeightConfig>;

    // Refills the place, weight and floor tables; the first floor row of a reward type wins. Then runs what
    // other features asked to run once the tables are in (AddConfigured, from their own folders).
    static void FromMsg(const ProtoMessage::MsgSummonConfigResult& msg);
    static bool AddConfigured(void (*after)());

    static PlaceConfig GetConfigPlace(int32_t place_id);
    // The place's weights in reply order; null when the place has none.
    static engine::Ptr<const WeightList> GetWeightConfigListByPlaceId(int32_t place_id);
    static WeightConfig GetWeightConfig(int32_t cfg_id);
    // The pity floor of a hero place (pulls until its best reward is sure); 0 for other places.
    static int32_t GetCountFloors(ServerShared::SummonPlaceID place);
    // The floor of one reward type; 0 when there is no floor row.
    static int32_t GetCountFloors(int32_t reward_type);
    // The reward type whose floor a hero place uses; 0 for other places.
    static int32_t FloorRewardTypeOfPlace(int32_t place_id);
};
