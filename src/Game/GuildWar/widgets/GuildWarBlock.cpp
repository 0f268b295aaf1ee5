/*
 * Draws the season's state on the guild panel from the shared GuildWarMananger and decides where
 * the enter button leads. While shown, the block listens for two events: new data redraws it, and
 * a sign-up opens the war's screen. enter() leads to that screen or to the lineup picker, whose
 * commit comes back through lineupCommitted() and sends the sign-up request.
 */
#include "Game/GuildWar/widgets/GuildWarBlock.h"

#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/GuildBattle/widgets/SeasonBlock.h"
#include "Game/GuildWar/GuildWarMananger.h"
#include "Game/GuildWar/GuildWarScreens.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "engine/text/Text.h"
#include "framework/assets/AssetsHost.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
const GuildMainBlock kBlock{"guild_war", &GuildMainBlock::bindOn<GuildWarBlock>};

GuildWarMananger& war() { return GuildWarMananger::getInstance(); }

using GuildBattle::textIn;
}  // namespace

void GuildWarBlock::shown() {
    war().observer.attach(GuildWarMananger::UPDATE_GUILD_WAR_INFO, {this, &GuildWarBlock::onInfo}, false);
    war().observer.attach(GuildWarMananger::UPDATE_GUILD_WAR_SIGN_UP, {this, &GuildWarBlock::onSignedUp}, false);
    // Asked only after both handlers are attached, so the reply's event finds the block listening.
    // No request goes out here while isReview() holds.
    if (!Tavrel::AssetsHost::isReview()) war().RequestInfo();
}

void GuildWarBlock::hidden() {
    war().observer.detach(GuildWarMananger::UPDATE_GUILD_WAR_INFO, {this, &GuildWarBlock::onInfo});
    war().observer.detach(GuildWarMananger::UPDATE_GUILD_WAR_SIGN_UP, {this, &GuildWarBlock::onSignedUp});
}

void GuildWarBlock::onInfo(const engine::Any&) { redraw(); }

void GuildWarBlock::onSignedUp(const engine::Any&) { Tavrel::openScreen(GuildWarScreen{}); }

void GuildWarBlock::redraw() {
    const auto& s = war().season;
    if (!s) return;
    engine::Text* caption = textIn(node(), "Text_guild_war_enter");
    // The default caption goes first because drawSeason() can replace it through the callback
    // below; set afterwards, it would wipe that text.
    GuildBattle::Block::set(caption, Lang::get("赛程"));
    // Step 3 reads GUILD_WAR_STEP_3_TIPS. Only the text for step 0 is given the sign-up limit as
    // an argument.
    const std::string tip_key = "GUILD_WAR_STEP_" + std::to_string(s->step()) + "_TIPS";
    GuildBattle::Block::set(
        textIn(node(), "Text_guild_war_desc"),
        s->step() == 0 ? Lang::format(tip_key, war().setting.sign_up_count_limit()) : Lang::get(tip_key));
    const int32_t now = Tavrel::TimeUtil::now();
    // A passed deadline asks once a second: the reply redraws the block, and must not ask again at once.
    auto remain = [this, now](int64_t t) {
        // With a deadline of 100 and a clock of 101, the first call asks and stores 101; further
        // calls in that second only format the countdown, and one at 102 asks again. At exactly
        // 100 nothing is asked.
        if (t - now < 0 && _asked_at != now) {
            _asked_at = now;
            war().RequestInfo();
        }
        return GuildBattle::countdown(t - now);
    };
    const GuildBattle::Block block{textIn(node(), "Text_guild_war_title_1"), textIn(node(), "Text_guild_war_value_1"),
                                   textIn(node(), "Text_guild_war_title_2"), textIn(node(), "Text_guild_war_value_2")};
    GuildBattle::drawSeason<true>(block, *s, war().guild.get(), war().HasSignUp(), war().setting.sign_up_count_limit(),
                                  now, remain,
                                  [caption](const std::string& text) { GuildBattle::Block::set(caption, text); });
}

void GuildWarBlock::enter() {
    // The level is checked only if the first check passes, so the two never both prompt.
    if (!Utils::CheckFunctionOpenAndPrompt("guild_war") ||
        !Utils::CheckLevelOpenAndPrompt(static_cast<int32_t>(ServerShared::LevelOpenID::GUILD_WAR)))
        return;
    const auto& s = war().season;
    if (!s) return Prompt::autoAlert(Lang::get("GUILD_WAR_CLOSE"));
    if (Tavrel::TimeUtil::now() < s->start_time() || s->skip())
        return Prompt::autoAlert(Lang::get("GUILD_WAR_WAITING_NEW_SEASON"));
    // Only a player who has not signed up at step 0 goes on to the lineup; otherwise the war
    // opens.
    if (s->step() != 0 || war().HasSignUp()) return Tavrel::openScreen(GuildWarScreen{});
    std::vector<std::string> ids;
    for (const auto& hero : HeroProxy::getInstance().getHeroListInBattleByPosition())
        if (hero) ids.push_back(hero->hid);
    Tavrel::openScreen(
        HeroLineupScreen{.heroes = ids, .lock_main_hero = true, .commit = {this, &GuildWarBlock::lineupCommitted}});
}

void GuildWarBlock::lineupCommitted(const std::vector<std::string>& hero_ids) {
    std::vector<std::string> chosen;
    // Empty slots are dropped before counting: six slots with one empty count as five and are
    // refused.
    for (const auto& id : hero_ids)
        if (!id.empty()) chosen.push_back(id);
    if (static_cast<int>(chosen.size()) < kSignUpHeroes)
        return Prompt::autoAlert(Lang::get("HERO_ARRAY_FIGHT_COUNT_MIN_LIMIT"));
    auto& heroes = HeroProxy::getInstance();
    std::string team, all;
    // Builds two lists joined by "|": heroes with ids a and b and cids 11 and 12 give `all` "a|b"
    // and `team` "11|12". The request carries `team`, while `all` serves only to work out the
    // fight value.
    for (const auto& id : chosen) {
        if (auto hero = heroes.getHero(id)) team += (team.empty() ? "" : "|") + std::to_string(hero->cid);
        all += (all.empty() ? "" : "|") + id;
    }
    // No screen opens here; onSignedUp() does that when the sign-up event arrives.
    war().RequestSignUp(team, heroes.getFightValue(all));
}
