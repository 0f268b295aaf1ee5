/*
 * Answers per hero slot whether a held gem would improve it, and turns the answers into red dots.
 * CheckRedDot walks every hero and slot and posts one result each; the slot question reads the
 * hero's slot map, the gem table and the gem store afresh on each call. Nothing is cached here, so
 * a dot is only as current as the last CheckRedDot.
 */
#include "Game/Gem/GemRedDotManager.h"

#include <algorithm>
#include <set>

#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Gem/GemManager.h"
#include "Game/Hero/HeroProxy.h"
#include "engine/core/StartOverInstance.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

GemRedDotManager& GemRedDotManager::getInstance() {
    return engine::instanceUntilStartOver<GemRedDotManager>([] { return new GemRedDotManager; });
}

bool GemRedDotManager::ifHasBetterGemToHeroSlot(const HeroInfo& hero, int32_t slot_id) const {
    if (!Utils::CheckLevelOpen(static_cast<int32_t>(ServerShared::LevelOpenID::GEM))) return false;
    const int32_t* slot = hero.dic_gem_slot.find(slot_id);
    // A slot missing from the map is not open; a stored 0 means open but empty, which is answered
    // further down.
    if (!slot) return false;
    std::set<int32_t> worn_types;
    for (const auto& [id, gem_id] : hero.dic_gem_slot)
        if (gem_id != 0)
            if (auto row = GemConfig::Get(gem_id)) worn_types.insert(row->gem_type);
    const auto useful = GemManager::getInstance().getUsefulGems(hero.job);
    if (*slot != 0) {
        auto worn = GemConfig::Get(*slot);
        // A worn id without a row gives no type or level to compare.
        if (!worn) return false;
        return std::any_of(useful.begin(), useful.end(), [&](const HeroGemPtr& gem) {
            return gem->config->gem_type == worn->gem_type && gem->config->level > worn->level;
        });
    }
    return std::any_of(useful.begin(), useful.end(),
                       [&](const HeroGemPtr& gem) { return !worn_types.count(gem->config->gem_type); });
}

bool GemRedDotManager::ifHasBetterGemToHero(const HeroInfo& hero) const {
    for (int32_t slot = 1; slot <= Tavrel::CommonGlobalConfig::Instance().GEM_SLOT_COUNT_MAX; ++slot)
        if (ifHasBetterGemToHeroSlot(hero, slot)) return true;
    return false;
}

void GemRedDotManager::CheckRedDot() const {
    auto& dots = Tavrel::RedDotManager::getInstance();
    const int32_t slots = Tavrel::CommonGlobalConfig::Instance().GEM_SLOT_COUNT_MAX;
    for (const HeroRef& hero : HeroProxy::getInstance().getHeroList())
        for (int32_t slot = 1; slot <= slots; ++slot) {
            // A false result is posted too, so a dot goes out at the next check once its hero has
            // left the lineup or the better gem is gone.
            const bool better = hero->IsInBattle() && ifHasBetterGemToHeroSlot(*hero, slot);
            dots.postEvent(Tavrel::RedDotNodes::HERO__GEM_SLOT, better, std::to_string(slot),
                           std::to_string(hero->cid));
        }
}
