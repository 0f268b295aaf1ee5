// The guide agent's read-only questions about the game, registered under the names the trees use. Each reads
// the state holder of its feature.

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

#include "Game/Adventure/AdventureManager.h"
#include "Game/Armor/ArmorProxy.h"
#include "Game/Armor/ArmorRedDotManager.h"
#include "Game/Campaign/DungeonManager.h"
#include "Game/CountryWar/CountryWarProxy.h"
#include "Game/GoldenApple/GuildAppleManager.h"
#include "Game/Guide/GuideManagerAgent.h"
#include "Game/Hero/HeroAwakeDots.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Item/BagProxy.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/Thing.h"
#include "Game/Player/UserSession.h"
#include "Game/Rank/RankProxy.h"
#include "Game/Summon/SummonProxy.h"
#include "Game/Tower/SkyTowerProxy.h"
#include "framework/ui/widgets/PanelToggleControl.h"

using engine::bt::Value;

namespace {
constexpr int kFirstGemSlot = 1;
constexpr int kFirstAwakeLevel = 1;
// Answered by getMainHeroJobType when there is no main hero, so the tree still gets a job number.
constexpr std::int64_t kJobWithoutMainHero = 1;  // WU_JIANG

HeroProxy& heroes() { return HeroProxy::getInstance(); }
ArmorProxy& armors() { return ArmorProxy::getInstance(); }

// Script numbers are 64-bit and are narrowed to the 32-bit cid here. The result can be null, so
// users of it test it before reading.
HeroRef heroOf(std::int64_t cid) { return heroes().getHero(static_cast<int32_t>(cid)); }

// A null hero wears nothing: the empty list makes the counting queries answer 0 without a check of
// their own.
std::vector<HeroArmorPtr> wornBy(const HeroRef& hero) {
    return hero ? armors().getDressedArmorByHeroId(hero->hid) : std::vector<HeroArmorPtr>{};
}

HeroArmorPtr mainHeroArmor(std::int64_t part) {
    HeroRef main = heroes().getMainHero();
    return main ? armors().getArmorDressed(main->hid, static_cast<int32_t>(part)) : HeroArmorPtr{};
}

// An entry for the slot means it is open, and a non-zero value means it holds a gem. With slot 1
// mapped to 0, worn=false answers true and worn=true answers false; with no entry for slot 1 both
// answer false. The pointer is tested before it is read.
bool hasGemInFirstSlot(const HeroRef& hero, bool worn) {
    if (!hero) return false;
    const auto* gem = hero->dic_gem_slot.find(kFirstGemSlot);
    return gem && (!worn || *gem != 0);
}

// A missing hero and a hero without awake_info both count as level 0, so a tree cannot tell the
// two apart.
int awakeLevel(const HeroRef& hero) { return hero && hero->awake_info ? hero->awake_info->awake() : 0; }

// Compares the hero's debris with the price in the level 1 row for its quality level. If
// stone_need is 30, 29 pieces answer false and 30 answer true. A hero with no debris record counts
// as owning 0, and a missing config row answers false.
bool canAwake(const HeroRef& hero) {
    if (!hero) return false;
    auto row = HeroAwakeConfigManager::getInstance().getConfig(hero->quality_level(), kFirstAwakeLevel);
    if (!row) return false;
    auto debris = DebrisProxy::getInstance().getDebrisInfo(hero->cid);
    return (debris ? debris->count() : 0) >= row->stone_need;
}
}  // namespace

// The registered functions run after this method has returned, so they capture the small helpers
// below by value; a reference to one would dangle. They fetch the game state inside their bodies,
// so each call answers from the current state and not from the moment of registration.
void GuideManagerAgent::registerQueries() {
    using A = std::span<const Value>;
    auto method = [this](std::string name, auto fn) { registerMethod(std::move(name), fn); };
    // An argument the tree leaves out reads as 0 instead of going past the end of the span.
    // Calling ifHasHero with no arguments therefore looks up cid 0.
    auto arg = [](A a, std::size_t i) { return i < a.size() ? engine::bt::asInt(a[i]) : std::int64_t{0}; };
    auto yes = [](bool b) { return Value{b}; };
    auto count = [](std::int64_t n) { return Value{n}; };

    // Heroes.
    method("getHeroCount", [count](A) { return count(heroes().GetHeroCount()); });
    method("ifHasHero", [=](A a) { return yes(heroOf(arg(a, 0)) != nullptr); });
    method("getHeroInBattleCount",
           [count](A) { return count(static_cast<std::int64_t>(heroes().getHeroListInBattle().size())); });
    method("ifHasFreeHero", [yes](A) {
        // With no heroes at all, any_of answers false, the same as when every hero is in battle.
        auto list = heroes().getHeroList();
        return yes(std::any_of(list.begin(), list.end(), [](const HeroRef& h) { return !h->IsInBattle(); }));
    });
    method("ifTargetHeroIsInBattle", [=](A a) {
        HeroRef hero = heroOf(arg(a, 0));
        return yes(hero && hero->IsInBattle());
    });
    method("ifTargetHeroIsShow", [=](A a) {
        HeroRef shown = heroes().getShowHero();
        // The argument is matched against cid, whereas the armor lookups in this file take the
        // hero's hid.
        return yes(shown && shown->cid == arg(a, 0));
    });
    method("getTargetHeroAwakeLevel", [=](A a) { return count(awakeLevel(heroOf(arg(a, 0)))); });
    method("ifTargetHeroCanAwake", [=](A a) { return yes(canAwake(heroOf(arg(a, 0)))); });
    // Goes through HeroAwakeDots for each hero, not through the local canAwake() that
    // ifTargetHeroCanAwake uses, so a change to one rule does not reach the other.
    method("ifHeroCanAwake", [yes](A) {
        auto list = heroes().getHeroList();
        return yes(
            std::any_of(list.begin(), list.end(), [](const HeroRef& h) { return HeroAwakeDots::canAwake(h.get()); }));
    });
    method("getMainHeroJobType", [count](A) {
        HeroRef main = heroes().getMainHero();
        return count(main ? main->job : kJobWithoutMainHero);
    });
    // Slots that are open but hold 0 count as empty. The first non-zero gem ends the search with
    // false, and an empty hero list answers true.
    method("ifAllHeroWithoutGem", [yes](A) {
        for (const HeroRef& hero : heroes().getHeroList())
            for (const auto& [slot, gem] : hero->dic_gem_slot)
                if (gem != 0) return yes(false);
        return yes(true);
    });
    method("ifMainHeroFirstGemSlotOpen", [yes](A) { return yes(hasGemInFirstSlot(heroes().getMainHero(), false)); });
    method("ifMainHeroFirstGemSlotWearGem", [yes](A) { return yes(hasGemInFirstSlot(heroes().getMainHero(), true)); });

    // Armors.
    method("ifBagIsFull", [yes](A) { return yes(BagProxy::getInstance().IfArmorFull()); });
    method("getHeroDressedArmorCount",
           [=](A a) { return count(static_cast<std::int64_t>(wornBy(heroOf(arg(a, 0))).size())); });
    method("getMainHeroDressedArmorCount",
           [count](A) { return count(static_cast<std::int64_t>(wornBy(heroes().getMainHero()).size())); });
    method("getMainHeroMinStrengthenLevel", [count](A) {
        HeroRef main = heroes().getMainHero();
        // No main hero answers 0 here.
        return count(main ? armors().getStrengthenLevelMinByHeroId(main->hid) : 0);
    });
    method("getMainHeroMaxStrengthenLevel", [count](A) {
        // Starting from 0 also covers a missing main hero and one with nothing on. Worn levels of
        // 3, 7 and 5 give 7.
        std::int64_t top = 0;
        for (const auto& armor : wornBy(heroes().getMainHero()))
            top = std::max<std::int64_t>(top, armor->strengthen_level);
        return count(top);
    });
    method("ifMainHeroDressedTargetPartArmor", [=](A a) { return yes(mainHeroArmor(arg(a, 0)) != nullptr); });
    method("checkMainHeroArmorGemSlotOpen", [=](A a) {
        auto armor = mainHeroArmor(arg(a, 0));
        // Asks only whether the piece has a slot; checkMainHeroArmorWearGem looks at gem_attr to
        // learn whether a gem is in one. An empty part answers false to both.
        return yes(armor && armor->gem_slot_count >= 1);
    });
    method("checkMainHeroArmorWearGem", [=](A a) {
        auto armor = mainHeroArmor(arg(a, 0));
        return yes(armor && !armor->gem_attr.empty());
    });
    method("checkAllArmorWithoutGem", [yes](A) {
        // Goes over the whole armor collection, not just what the main hero wears, and steps over
        // null entries. An empty collection answers true.
        for (const auto& [id, armor] : armors().GetAllArmors())
            if (armor && !armor->gem_attr.empty()) return yes(false);
        return yes(true);
    });
    method("ifHasMorePowerfulUndressArmor", [yes](A) {
        // Only heroes in battle are asked about, and the first one with a stronger piece available
        // ends the loop.
        for (const HeroRef& hero : heroes().getHeroListInBattle())
            if (ArmorRedDotManager::getInstance().IfHasMorePowerfulUndressArmor(hero->hid)) return yes(true);
        return yes(false);
    });

    // Debris and summons.
    method("ifHasAnyDebrisCanCompose", [yes](A) { return yes(DebrisProxy::getInstance().ifHaveDebrisCanCompose()); });
    method("ifHasDebrisCanCompose",
           [=](A a) { return yes(DebrisProxy::getInstance().ifHaveDebrisCanCompose(static_cast<int>(arg(a, 0)))); });
    method("ifHasFreeSummon",
           [yes](A) { return yes(SummonProxy::getInstance().IfHaveFreeTime(ServerShared::SummonPlaceType::NORMAL)); });

    // The campaign.
    method("IfHasReachedMaxMap", [yes](A) { return yes(DungeonManager::getInstance().IfHasEnteredMaxMap()); });
    method("ifHadFoughtMaxDungeonBossTody",
           [yes](A) { return yes(DungeonManager::getInstance().ifHasFoughtMaxDungeonBossToday()); });
    // The highest stage's boss beaten: the campaign's last stage won, where no new stage follows a win.
    method("ifMaxDungeonBossWin",
           [yes](A) { return yes(DungeonManager::getInstance().cur_max_dungeon_id_boss_win()); });

    // Screens.
    method("IfPanelShowed", [=](A a) {
        // The first argument names the owner and the second the panel number. Left out, they
        // become an empty name and panel 0.
        std::string owner = a.empty() ? std::string() : engine::bt::asText(a[0]);
        // A screen that never registered shows no panel: the step waits rather than the whole tree stopping.
        try {
            return yes(Tavrel::PanelToggleControlOwnerManager::ifPanelShowed(owner, static_cast<int>(arg(a, 1))));
        } catch (const engine::MissingError& e) {
            // Only MissingError is turned into a "no"; any other exception still reaches the
            // caller. The log line keeps the owner's name, so a misspelt one in a tree can be
            // found.
            engine::log::error("guide asks about a panel of {}: {}", owner, e.what());
            return yes(false);
        }
    });

    // Features that keep their state elsewhere.
    method("IsPlayerRankFirst", [yes](A) {
        std::string first = RankProxy::getInstance().FirstUidOfFightValue();
        // The empty test matters: with no first player known, an empty uid in the session would
        // otherwise compare equal and answer true.
        return yes(!first.empty() && first == UserSession::uid);
    });
    method("getCurrentSkyTowerLayer",
           [count](A) { return count(SkyTowerProxy::getInstance().GetLayer(TowerType::Common)); });
    method("ifGuildAppleOpen", [yes](A) { return yes(GuildAppleManager::ifSeasonOpen()); });
    method("IfInCountryWarInCelue", [yes](A) { return yes(CountryWarProxy::getInstance().IfInCelue()); });
    method("ifHasSpecialAdventure", [yes](A) { return yes(AdventureManager::getInstance().ifHasSpecial()); });
    method("ifHasAdventureReward", [yes](A) { return yes(AdventureManager::getInstance().ifHasReward()); });
    method("ifCanSpecialAdventure", [yes](A) {
        // The check gets a single number, the highest awake level among all heroes, in battle or
        // not. Levels 0, 2 and 1 pass 2; with no heroes it passes 0.
        int top = 0;
        for (const HeroRef& hero : heroes().getHeroList()) top = std::max(top, awakeLevel(hero));
        return yes(AdventureManager::getInstance().ifCanDoSpecialAdventure(top));
    });
}
