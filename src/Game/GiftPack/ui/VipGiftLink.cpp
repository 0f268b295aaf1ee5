/*
 * Forwards the VIP dialog's bonus requests to the gift data manager and reads award and package
 * rows from the gift configs. The dialog thus depends on neither, and sees plain values such as
 * BonusState, which is a copy taken at the call. Callers must ask again after a change signal.
 */
#include "Game/GiftPack/ui/VipGiftLink.h"

#include "Game/GiftPack/GiftConfigs.h"
#include "Game/GiftPack/GiftDataManager.h"
#include "Game/GiftPack/ui/GiftPanels.h"
#include "framework/core/SceneObjectEx.h"

namespace VipGiftLink {

std::optional<BonusState> bonusState() {
    const auto& info = GiftDataManager::getInstance().vip_bonus_info;
    if (!info) return std::nullopt;
    return BonusState{static_cast<uint32_t>(info->vip_level_getted()), info->get_award_timestamp()};
}

void reloadBonus() { GiftDataManager::getInstance().ReloadVipBonusInfo(); }

void claimBonus(int32_t level) { GiftDataManager::getInstance().GetVipBonus(level); }

void addBonusChange(engine::Callback<void()> listener) {
    GiftDataManager::getInstance().VipBonusChange.add(std::move(listener));
}

// The listener is matched by equality, so a newly built callback with the same object and method
// removes the one added.
void removeBonusChange(const engine::Callback<void()>& listener) {
    GiftDataManager::getInstance().VipBonusChange.remove(listener);
}

std::optional<std::string> bonusAward(int32_t level) {
    auto row = GiftVipBonusConfig::Get(level);
    if (!row) return std::nullopt;
    return row->award;
}

// The package of the next level, in the slot; the slot hides when that level has none.
void showPackage(engine::Node* slot, int32_t level) {
    if (!slot) return;
    // Page 3 shows the package row of level 4, while the cell still receives 3 as its level.
    auto row = GiftVipPackageConfig::Get(level + 1);
    slot->setActive(row != nullptr);
    if (row)
        Tavrel::SceneObjectEx::AddComponentIfNeeded<GiftVipPackageItemUITpl>(slot)->ShowVipPackage(row.get(), level);
}

}  // namespace VipGiftLink
