#pragma once
// What the VIP dialog takes from the gift packs: the VIP bonus state (claimed levels and the last claim), its
// reload, claim and change signal, each level's bonus items, and the level's VIP package cell.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Callback.h"

namespace engine {
class Node;
}

namespace VipGiftLink {

struct BonusState {
    uint32_t vip_level_getted = 0;  // bit n: the bonus of VIP level n was claimed
    int32_t get_award_timestamp = 0;
};

// None before the server sent the VIP bonus state.
std::optional<BonusState> bonusState();
void reloadBonus();
void claimBonus(int32_t target_vip_level);
void addBonusChange(engine::Callback<void()> listener);
void removeBonusChange(const engine::Callback<void()>& listener);
// The bonus items of a VIP level (an item list), or none when the level has no bonus row.
std::optional<std::string> bonusAward(int32_t vip_level);
// Shows the package of the page in the package cell under `slot`.
void showPackage(engine::Node* slot, int32_t page_level);

}  // namespace VipGiftLink
