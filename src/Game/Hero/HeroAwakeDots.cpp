/*
 * Decides whether a hero can awaken now and posts the answer as a red dot event keyed by the
 * hero's cid. The callback table gives the shard side its answers about heroes and turns its
 * change notices into fresh posts. Main and ordinary heroes follow different rules, but every post
 * takes its state from canAwake.
 */
#include "Game/Hero/HeroAwakeDots.h"

#include <string>

#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroInfo.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/Thing.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

namespace {

void postDot(const HeroInfo& hero) {
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::HERO__AWAKE_BUTTUN, HeroAwakeDots::canAwake(&hero),
                                                {}, std::to_string(hero.cid));
}

void postMainHeroDot() {
    if (auto hero = HeroProxy::getInstance().getMainHero()) postDot(*hero);
}

// The shards ask the heroes whether a hero is owned, how far it has awakened, and tell when the awake dots may
// have moved.
const DebrisHeroes kShardHeroes{{
    .owns = +[](int hero_cfg_id) { return HeroProxy::getInstance().checkHeroHave(hero_cfg_id); },
    .awake_max = +[](int hero_cfg_id) { return HeroProxy::getInstance().ifHeroAwakeMax(hero_cfg_id); },
    .god_awake_max = +[](int hero_cfg_id) { return HeroProxy::getInstance().IfHeroGodAwakeMax(hero_cfg_id); },
    .advanced =
        +[](int hero_cfg_id) {
            HeroRef hero = HeroProxy::getInstance().getHero(hero_cfg_id);
            return hero && hero->if_advance;
        },
    .shards_changed =
        +[] {
            // The notice does not say which shards moved, so each hero in the list is posted
            // again.
            for (const auto& hero : HeroProxy::getInstance().getHeroList())
                if (hero) postDot(*hero);
        },
    .hero_changed =
        +[](const engine::Any& hero) {
            // The main hero's condition counts owned heroes, so a change to another hero can move
            // its dot.
            postMainHeroDot();
            if (hero.is<HeroRef>() && hero.get<HeroRef>()) postDot(*hero.get<HeroRef>());
        },
}};

}  // namespace

bool HeroAwakeDots::canAwake(const HeroInfo* hero) {
    if (!hero || !hero->awake_info) return false;
    // Requirements are looked up for the level after the current one.
    int next = hero->awake_info->awake() + 1;
    if (hero->is_main_hero) {
        auto row = MainHeroAwakeConfig::Get(next);
        if (!row) return false;
        // The main hero needs enough heroes of the required quality instead of shards; an exact
        // match is enough.
        return HeroProxy::getInstance().getHeroCount(row->hero_quality_level_need, row->ignore_advance) >=
               row->hero_count_need;
    }
    auto stack = DebrisProxy::getInstance().getDebrisInfo(hero->cid);
    // No shard stack, or a hero already at its maximum, means no dot.
    if (!stack || hero->awake_info->awake() >= hero->awake_info->awake_max()) return false;
    if (!hero->hero_config) return false;
    auto row = HeroAwakeConfigManager::getInstance().getConfig(hero->hero_config->quality_level, next);
    // With a stone_need of 30, 30 shards suffice; a missing row gives false.
    return row && stack->count() >= row->stone_need;
}
