/*
 * Fills the guild panel's golden apple block and decides what its button does. Between shown() and
 * hidden() it listens to two events of GuildAppleManager: one redraws the block from the season
 * held there, the other opens GuildAppleArrayScreen. enter() works through its checks in order and
 * ends in a prompt, the battle scene or a request for hero attributes; in that last case the
 * screen opens later, from onHeroAttributes().
 */
#include "Game/GoldenApple/widgets/GuildAppleBlock.h"

#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/GoldenApple/GoldenAppleScreens.h"
#include "Game/GoldenApple/GuildAppleManager.h"
#include "Game/GuildBattle/widgets/SeasonBlock.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/assets/AssetsHost.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
const GuildMainBlock kBlock{"guild_apple", &GuildMainBlock::bindOn<GuildAppleBlock>};

GuildAppleManager& apple() { return GuildAppleManager::getInstance(); }

using GuildBattle::textIn;

void pushAppleScene() { Tavrel::openScreen(GuildAppleScreen{}); }
}  // namespace

void GuildAppleBlock::shown() {
    apple().observer.attach(GuildAppleManager::UPDATE_GUILD_APPLE_INFO, {this, &GuildAppleBlock::onInfo}, false);
    apple().observer.attach(GuildAppleManager::UPDATE_GUILD_APPLE_SYNC_HERO_ATTR_INFO,
                            {this, &GuildAppleBlock::onHeroAttributes}, false);
    if (!Tavrel::AssetsHost::isReview()) apple().RequestInfo();
}

void GuildAppleBlock::hidden() {
    // Each detach repeats the event and handler pair attached in shown(), so the two lists must
    // change together.
    apple().observer.detach(GuildAppleManager::UPDATE_GUILD_APPLE_INFO, {this, &GuildAppleBlock::onInfo});
    apple().observer.detach(GuildAppleManager::UPDATE_GUILD_APPLE_SYNC_HERO_ATTR_INFO,
                            {this, &GuildAppleBlock::onHeroAttributes});
}

void GuildAppleBlock::onInfo(const engine::Any&) { redraw(); }

void GuildAppleBlock::onHeroAttributes(const engine::Any&) { Tavrel::openScreen(GuildAppleArrayScreen{}); }

void GuildAppleBlock::redraw() {
    const auto& s = apple().season;
    const GuildBattle::Block b{textIn(node(), "Text_guild_apple_title_1"), textIn(node(), "Text_guild_apple_value_1"),
                               textIn(node(), "Text_guild_apple_title_2"), textIn(node(), "Text_guild_apple_value_2")};
    engine::Text* caption = textIn(node(), "Text_guild_apple_enter");
    engine::Node* button_node = node()->findDeep("Button_guild_apple");
    auto button = button_node ? button_node->getComponent<engine::Button>() : nullptr;
    GuildBattle::Block::set(caption, Lang::get("赛程"));
    // The null check comes first because everything below dereferences the season. With no season,
    // the button works only when pre_season is non-zero.
    if (!s) {
        b.line1(Lang::get("进度"), Lang::get("等待活动开启"));
        b.line2("", "");
        if (button) button->setInteractable(apple().pre_season != 0);
        return;
    }
    if (s->skip()) {
        b.line1("", "");
        b.line2(Lang::get("战况"), Lang::get("本届金苹果之战举办失败，请期待下届"));
        return;
    }
    if (button) button->setInteractable(true);
    const int32_t now = Tavrel::TimeUtil::now();
    auto remain = [this, now](int64_t t) {
        // Limits requests to one per second however many countdowns are drawn. With a deadline of
        // 1000 and now at 1003, the first call stores 1003 and asks; further calls in that second
        // only format the time, and a redraw at 1004 may ask again. A deadline equal to now does
        // not ask.
        if (t - now < 0 && _asked_at != now) {
            _asked_at = now;
            apple().RequestInfo();
        }
        return GuildBattle::countdown(t - now);
    };
    GuildBattle::drawSeason<false>(b, *s, apple().guild.get(), apple().HasSignUp(), 1, now, remain,
                                   [caption](const std::string& text) { GuildBattle::Block::set(caption, text); });
}

void GuildAppleBlock::enter() {
    if (!Utils::CheckFunctionOpenAndPrompt("guild_apple") ||
        !Utils::CheckLevelOpenAndPrompt(static_cast<int32_t>(ServerShared::LevelOpenID::GUILD_APPLE)))
        return;
    // Tested before the season, so the scene can open even when there is none.
    if (apple().show_pre_champion()) return pushAppleScene();
    const auto& s = apple().season;
    if (!s) return Prompt::autoAlert(Lang::get("GUILD_APPLE_CLOSE"));
    if (Tavrel::TimeUtil::now() < s->start_time() || s->skip())
        return Prompt::autoAlert(Lang::get("GUILD_WAR_APPLE_NEW_SEASON"));
    // Only step 0 of a started season goes on to the sign-up below.
    if (s->step() != 0) return pushAppleScene();
    if (apple().HasSignUp() || apple().if_can_sign_up) return apple().RequestHeroWithAttrList();
    Prompt::autoAlert(Lang::get("GUILD_APPLE_SIGN_UP_LIMIT"));
}
