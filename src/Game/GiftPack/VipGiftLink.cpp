/*
 * Answers each VIP bonus and package call through NotBuiltYet: the two queries return an empty
 * optional, which callers must handle, and the other calls drop their arguments, so an added
 * callback is not kept.
 */
#include "Game/GiftPack/VipGiftLink.h"

#include "engine/core/NotBuiltYet.h"

namespace VipGiftLink {

std::optional<BonusState> bonusState() {
    NotBuiltYet("VIP bonus");
    return std::nullopt;
}

void reloadBonus() { NotBuiltYet("VIP bonus"); }

void claimBonus(int32_t) { NotBuiltYet("VIP bonus"); }

void addBonusChange(engine::Callback<void()>) { NotBuiltYet("VIP bonus"); }

void removeBonusChange(const engine::Callback<void()>&) { NotBuiltYet("VIP bonus"); }

std::optional<std::string> bonusAward(int32_t) {
    NotBuiltYet("VIP bonus");
    return std::nullopt;
}

void showPackage(engine::Node*, int32_t) { NotBuiltYet("VIP package"); }

}  // namespace VipGiftLink
