/*
 * Keeps the last configuration reply in process-wide maps and answers lookups from them. FromMsg
 * rebuilds the maps from one message and only then runs the callbacks registered through
 * AddConfigured, so those callbacks already read the new rows. The lookups use find and insert
 * nothing: an unknown id gives an empty record, a null list or 0.
 */
#include "Game/Summon/SummonConfigManager.h"

#include <map>

using ProtoMessage::MsgSummonConfigResult;
using ServerShared::SummonPlaceID;
using ServerShared::SummonRewardType;

namespace {

// weights and place_weights hold the same shared records, once by cfg_id and once grouped by
// place, so they have to be cleared and filled together.
struct Tables {
    std::map<int32_t, SummonConfigManager::PlaceConfig> places;
    std::map<int32_t, ProtoMessage::MsgSummonFloorConfigInfo> floors;
    std::map<int32_t, SummonConfigManager::WeightConfig> weights;
    std::map<int32_t, SummonConfigManager::WeightList> place_weights;
};

Tables& tables() {
    static Tables instance;
    return instance;
}

// Place 11's floor row carries a type outside the reward-type list.
constexpr int32_t kPlaceFiveFloorType = 24;

}  // namespace

namespace {
// Built on the first call, so a registration made while another file's globals are being
// initialised still finds a constructed vector.
std::vector<void (*)()>& configured() {
    static std::vector<void (*)()> hooks;
    return hooks;
}
}  // namespace

void SummonConfigManager::FromMsg(const MsgSummonConfigResult& msg) {
    Tables& t = tables();
    t.places.clear();
    for (const auto& place : msg.config_places())
        t.places[place.place_id()] = PlaceConfig(std::make_shared<const ProtoMessage::MsgSummonPlaceConfigInfo>(place));
    t.weights.clear();
    // This destroys the lists that GetWeightConfigListByPlaceId points into, so such a pointer
    // must not be held across a reload. A copied WeightConfig shares ownership of its row and
    // stays valid.
    t.place_weights.clear();
    for (const auto& weight : msg.config_weights()) {
        auto row = WeightConfig(std::make_shared<const ProtoMessage::MsgSummonWeightConfigInfo>(weight));
        t.weights[weight.cfg_id()] = row;
        t.place_weights[weight.place()].push_back(row);
    }
    t.floors.clear();
    // try_emplace leaves an existing entry alone, unlike the assignments above, where a later row
    // with the same id replaces the earlier one.
    for (const auto& floor : msg.config_floors()) t.floors.try_emplace(floor.reward_type(), floor);
    // A callback must not call AddConfigured: growing the vector during this loop would invalidate
    // the iteration.
    for (auto after : configured()) after();
}

bool SummonConfigManager::AddConfigured(void (*after)()) {
    configured().push_back(after);
    return true;
}

SummonConfigManager::PlaceConfig SummonConfigManager::GetConfigPlace(int32_t place_id) {
    auto found = tables().places.find(place_id);
    return found == tables().places.end() ? PlaceConfig{} : found->second;
}

engine::Ptr<const SummonConfigManager::WeightList> SummonConfigManager::GetWeightConfigListByPlaceId(int32_t place_id) {
    auto found = tables().place_weights.find(place_id);
    return found == tables().place_weights.end() ? nullptr : &found->second;
}

SummonConfigManager::WeightConfig SummonConfigManager::GetWeightConfig(int32_t cfg_id) {
    auto found = tables().weights.find(cfg_id);
    return found == tables().weights.end() ? WeightConfig{} : found->second;
}

int32_t SummonConfigManager::FloorRewardTypeOfPlace(int32_t place_id) {
    switch (static_cast<SummonPlaceID>(place_id)) {
        case SummonPlaceID::PLACE_ID_1:
            return static_cast<int32_t>(SummonRewardType::HERO_PURPLE_PLUS);
        case SummonPlaceID::PLACE_ID_2:
            return static_cast<int32_t>(SummonRewardType::HERO_ORANGE);
        case SummonPlaceID::PLACE_ID_3:
            return static_cast<int32_t>(SummonRewardType::HERO_ORANGE_PLUS);
        case SummonPlaceID::PLACE_ID_4:
            return static_cast<int32_t>(SummonRewardType::HERO_RED);
        case SummonPlaceID::PLACE_ID_5:
            return kPlaceFiveFloorType;
        default:
            return 0;
    }
}

// For example, PLACE_ID_3 (place 6) maps to HERO_ORANGE_PLUS, so the floor row of type 13 is read.
// The int32_t argument selects the reward-type overload below.
int32_t SummonConfigManager::GetCountFloors(SummonPlaceID place) {
    int32_t type = FloorRewardTypeOfPlace(static_cast<int32_t>(place));
    return type == 0 ? 0 : GetCountFloors(type);
}

int32_t SummonConfigManager::GetCountFloors(int32_t reward_type) {
    auto found = tables().floors.find(reward_type);
    return found == tables().floors.end() ? 0 : found->second.count_floors();
}
