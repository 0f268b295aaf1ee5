// The honor arena's state over small tables: the reads before and after an info reply, the sign-up and lineup
// checks, the step-change push's alert and red dots, the refused-step handling, the guessing info of a step, the
// listener lists, the countdown text and the reward brackets.

#include <gtest/gtest.h>

#include <optional>

#include "Game/Hero/HeroProxy.h"
#include "Game/HonorArena/HonorArenaConfigs.h"
#include "Game/HonorArena/HonorArenaDataManager.h"
#include "Game/HonorArena/ui/HonorArenaDialogs.h"
#include "Game/HonorArena/ui/HonorArenaPromotion.h"
#include "Game/HonorArena/ui/HonorArenaUIScene.h"
#include "Game/Player/User.h"
#include "Game/Player/tests/PlayerTestKit.h"
#include "engine/text/Text.h"
#include "framework/assets/tests/LooseTables.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/tests/UITestKit.h"
#include "framework/ui/text/AlertDialogs.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

namespace Dots = Tavrel::RedDotNodes;
using Tavrel::TimeUtil;

// A page for the queued confirmations to show over.
struct Page : Tavrel::UIScene {};
// The class is registered under the same path that the alert case gives a template, so that
// pushing the page has something to build from.
const Tavrel::ScreenClass<Page> kPage{"Test/HonorArenaPage"};

// The manager is the shared singleton, so a case changes it through info(), onStepChange() and
// direct writes to the stored reply. The fixture supplies the config rows, an account that passes
// the arena's opening conditions and a record of the toasts shown.
class HonorArena : public ::testing::Test {
  protected:
    // Held in an optional so that the tables are built in SetUp(), after the UI kit is ready, and
    // not while the fixture is being constructed.
    std::optional<testcontent::LooseTables> tables;
    HonorArenaDataManager& arena = HonorArenaDataManager::getInstance();
    std::vector<std::string> toasts;

    // The UI kit comes first, then the tables, then the player. Cases that need a closed arena
    // change the level or the creation time themselves.
    void SetUp() override {
        uitest::setUp();
        uitest::addPromptTemplates();
        tables.emplace("honor_arena");
        // The numbers the cases count with: sign-up up to rank 500, a refresh at 5 plus 10 for
        // each one made, at most 3 bought fights, and a bought fight at 20 plus 10 for each one
        // already bought.
        tables->table(
            "cfg/honor_arena/cfg_honor_arena_const",
            "sign_up_need_rank,refresh_price_init,refresh_price_addition,daily_fight_count,max_buy_fight_count,"
            "buy_fight_count_price,buy_fight_count_price_addition,point_fight_honor_award\n500,5,10,5,3,20,10,30\n");
        tables->table("cfg/cfg_level_open", "id,level,need_level_desc_lang\n15,35,\n");
        // Level 40 lies above the 35 required by the row just added, and an account 30 days old is
        // well past its first week, so a push is accepted unless a case changes one of the two.
        User::level = 40;
        User::create_time = TimeUtil::now() - 30 * 86400;
        HeroProxy::getInstance().main_hid = "main";
        Prompt::observeToasts([this](const std::string& text) { toasts.push_back(text); });
    }
    // The observer captures this fixture, so it has to be taken out before the fixture is
    // destroyed; a later toast would otherwise write into a dead vector.
    void TearDown() override { Prompt::observeToasts({}); }
    // An info reply of the step; signed up with that rank and fate in the promotion when rank is given.
    void info(int32_t step, std::optional<int32_t> rank = std::nullopt, int32_t die_out = 0, uint32_t sign_rank = 0) {
        ProtoMessage::MsgHonorArenaInfo reply;
        reply.mutable_step_info()->set_season(3);
        reply.mutable_step_info()->set_step(step);
        reply.set_rank_for_check_sign_up(sign_rank);
        // Calling mutable_user_info() creates the submessage, and its presence is what makes the
        // player count as signed up. It must therefore stay untouched when no rank is given.
        if (rank) {
            auto* user = reply.mutable_user_info();
            user->set_team("main|a|b|c|d|e");
            user->set_point_rank(*rank);
            user->set_die_out(die_out);
            // Two refreshes and one purchase are fixed here because the price case computes its
            // expected values from them.
            user->set_refresh_count_today(2);
            user->set_buy_fight_count(1);
        }
        arena.onInfo(reply);
    }
    static bool dot(std::string_view node) { return Tavrel::RedDotManager::instance().isShown(node); }
};

TEST_F(HonorArena, BeforeAnyReplyEveryReadIsNeutralAndTheStepBoundRequestsAreNotSent) {
    EXPECT_EQ(arena.getStep(), 0);
    EXPECT_EQ(arena.getSeason(), 0);
    EXPECT_EQ(arena.getTeam(), "");
    EXPECT_FALSE(arena.ifSignedUp());
    EXPECT_FALSE(arena.checkCanSign());
    EXPECT_EQ(arena.getCurrentRefreshEnemyPrice(), 0);
    EXPECT_EQ(arena._getCurrentBuyFightCountPrice(), 0);
    bool called = false;
    engine::Object listener;  // the holder outlives the case; the case's listener goes with it
    // With no step known the request is dropped, so the callback must not run; the flag would show
    // it if it did. The same holds for the refresh below, and the purchase prompt must not even
    // toast.
    arena.Fight("x", {&listener, [&called](int32_t, const ProtoMessage::MsgLobbyBattleReport&) { called = true; }});
    arena.RefreshEnemy({&listener, [&called] { called = true; }});
    arena.PromptBuyFightCount();
    // A few frames pass before the checks, so that a callback or toast that was merely delayed
    // would still be caught.
    uitest::frames(3);
    EXPECT_FALSE(called);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(HonorArena, SignUpNeedsARankFromOneToTheLimitWithoutWrapAround) {
    struct Case {
        uint32_t rank;
        bool can;
    };
    // Both ends of the range are tested from each side. The last value is the largest uint32_t,
    // which turns into -1 as a signed number and would then slip under a plain "at most 500"
    // comparison.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{500, true}, Case{501, false}, Case{4294967295u, false}}) {
        info(0, std::nullopt, 0, c.rank);
        EXPECT_EQ(arena.checkCanSign(), c.can) << c.rank;
    }
}

TEST_F(HonorArena, ALineupNeedsSixSlotsOneOfThemTheMainHero) {
    struct Case {
        const char* team;
        bool valid;
    };
    // Five entries fail even with the main hero among them, and six fail without it. "main|||||"
    // splits into six slots of which five are empty and passes, so empty slots count; eight
    // entries pass too, so six is a minimum.
    for (const Case& c : {Case{"main|a|b|c|d|e", true}, Case{"a|b|main|c|d", false}, Case{"a|b|c|d|e|f", false},
                          Case{"main|||||", true}, Case{"", false}, Case{"a|b|c|d|e|f|g|main", true}})
        EXPECT_EQ(HonorArenaDataManager::_checkTeamValid(c.team), c.valid) << c.team;
}

TEST_F(HonorArena, PricesGrowWithTheRefreshesAndPurchasesMadeAndAPurchaseStopsAtTheLimit) {
    info(1, 10);
    // With the two refreshes and one purchase set by info(), this gives 5 + 2 * 10 = 25 for the
    // refresh and 20 + 1 * 10 = 30 for the fight.
    EXPECT_EQ(arena.getCurrentRefreshEnemyPrice(), 5 + 2 * 10);
    EXPECT_EQ(arena._getCurrentBuyFightCountPrice(), 20 + 1 * 10);
    // The stored reply is raised straight to the table's limit of 3 purchases, so the prompt
    // answers with a toast and not with a price.
    arena.info->mutable_user_info()->set_buy_fight_count(3);
    arena.PromptBuyFightCount();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], Lang::get("SHOP_BUY_MAX"));
}

TEST_F(HonorArena, TheStepPushSetsTheRedDotsOfTheNewStepAndLeavesTheStoredStep) {
    struct Case {
        int32_t push_step;
        bool signed_up;
        uint32_t sign_rank;
        bool sign_dot, point_dot, guess_dot;
    };
    // Step 0 lights the sign-up dot if the rank qualifies, step 1 the point dot if the player is
    // signed up, steps 2 and 7 the guess dot, and step 8 none. Rank 0 and the missing user info
    // are the counterexamples for the first two.
    const Case cases[] = {{0, false, 12, true, false, false}, {0, false, 0, false, false, false},
                          {1, true, 12, false, true, false},  {1, false, 12, false, false, false},
                          {2, true, 12, false, false, true},  {7, true, 12, false, false, true},
                          {8, true, 12, false, false, false}};
    for (const Case& c : cases) {
        // The stored step is put back to 2 before each push, so dots that differ between rows can
        // come only from the pushed step and the player's state.
        info(2, c.signed_up ? std::optional<int32_t>{100} : std::nullopt, 0, c.sign_rank);
        arena.onStepChange(c.push_step);
        EXPECT_EQ(dot(Dots::HONOR_ARENA_SIGN_UP), c.sign_dot) << "step " << c.push_step;
        EXPECT_EQ(dot(Dots::HONOR_ARENA_POINT), c.point_dot) << "step " << c.push_step;
        EXPECT_EQ(dot(Dots::HONOR_ARENA_GUESS), c.guess_dot) << "step " << c.push_step;
        EXPECT_EQ(arena.getStep(), 2) << "the push changes the dots, not the stored step";
    }
}

TEST_F(HonorArena, TheRankingAndBracketRequestsCarryOnlyTheirOwnFields) {
    playertest::Server server;
    User::uid = "7";
    engine::Object owner;
    // The stored step follows the requests: step 1 for the point ranking here, then step 3 for the
    // bracket and the guess.
    info(1, 10);
    arena.FetchPointRankList(2, {&owner, [](const ProtoMessage::MsgHonorArenaUserBriefInfoList&) {}});
    info(3, 10);
    arena.FetchPromotionGroupInfo(1, 4, 1,
                                  {&owner, [](int32_t, const ProtoMessage::MsgHonorArenaPromotionUserInfoList&) {}});
    arena.FetchGuessingInfo({&owner, [](const ProtoMessage::MsgHonorArenaGuess&) {}});
    playertest::settle();
    // Gives the body only if the path was hit exactly once. Otherwise the text states the count,
    // so a missing or repeated request fails the comparison and explains itself.
    const auto body = [&server](const std::string& path) {
        auto seen = server.requests(path);
        return seen.size() == 1 ? seen[0].body : "sent " + std::to_string(seen.size()) + " times";
    };
    // Full equality is the point of this check and the next: an extra field such as the uid would
    // break it. The guess request is only searched for its uid.
    EXPECT_EQ(body("rank/outer/honor_arena_fetch_point_rank_list"), "zone=2");
    EXPECT_EQ(body("rank/outer/honor_arena_fetch_promotion_group_info"), "zone=1&group=4&stage=1");
    EXPECT_NE(body("rank/outer/honor_arena_fetch_guess_info").find("uid=7"), std::string::npos)
        << "the other requests carry the player's fields";
}

TEST_F(HonorArena, AStepPushAfterARoundAlertsAPlayerStillInTheBestSixtyFour) {
    struct Case {
        int32_t push_step;
        std::optional<int32_t> rank;
        int32_t die_out;
        bool alert;
    };
    // Rank 64 is still in and 65 is out, and rank 0 counts as no rank. A player with die_out set,
    // a push of step 2 and a player not signed up raise nothing either.
    const Case cases[] = {{3, 20, 0, true},  {3, 64, 0, true},  {3, 65, 0, false},          {3, 0, 0, false},
                          {3, 20, 1, false}, {2, 20, 0, false}, {3, std::nullopt, 0, false}};
    // The template has to exist before the page is pushed, and the page has to be up before a
    // confirmation can show over it.
    uitest::addTemplate("Test/HonorArenaPage", {});
    Tavrel::SceneManager::instance().pushScene<Page>();
    uitest::frames(2);
    for (const Case& c : cases) {
        info(2, c.rank, c.die_out);
        arena.onStepChange(c.push_step);
        uitest::frames(2);
        auto* alert = Tavrel::UIManager::instance().GetUI<Tavrel::ConfirmDialog>();
        // Having a dialog object is not enough, since it may exist without being on display; the
        // pop-up manager is asked as well.
        const bool shown = alert && Tavrel::PopUpManager::instance().IsShow(alert);
        EXPECT_EQ(shown, c.alert) << "push " << c.push_step << ", rank " << c.rank.value_or(-1);
        if (shown && c.push_step == 3)
            EXPECT_EQ(uitest::childOf<engine::Text>(alert, "Text_content")->text(),
                      "Round of 64: the results are in. Come and see how you did!");
        // The dialog is closed after each row, or an alert from one row would be taken for the
        // result of the next.
        Tavrel::PopUpManager::instance().RemoveAllPopUp();
        uitest::frames(2);
    }
}

TEST_F(HonorArena, APushIsIgnoredWhileTheArenaIsClosedForTheAccountOrBelowItsLevel) {
    info(1, 10);
    // The dot starts off, so the final check can succeed only through the last push.
    Tavrel::RedDotManager::instance().postEvent(Dots::HONOR_ARENA_GUESS, false);
    User::create_time = TimeUtil::now();
    arena.onStepChange(3);
    EXPECT_FALSE(dot(Dots::HONOR_ARENA_GUESS)) << "opened only from the Monday after the account's first week";
    User::create_time = TimeUtil::now() - 30 * 86400;
    // The account is old enough again but its level is under 35, so this push tests the level
    // alone.
    User::level = 20;
    arena.onStepChange(3);
    EXPECT_FALSE(dot(Dots::HONOR_ARENA_GUESS));
    User::level = 40;
    // The same push with both conditions met lights the dot, which shows that the two earlier
    // pushes were stopped by the age and the level.
    arena.onStepChange(3);
    EXPECT_TRUE(dot(Dots::HONOR_ARENA_GUESS));
}

TEST_F(HonorArena, ARequestRefusedForItsStepIsHandledQuietlyAndOtherCodesAreNot) {
    EXPECT_TRUE(arena._onHttpFail(ServerShared::ResultCode::HONOR_ARENA_INVALID_STEP, ""));
    EXPECT_FALSE(arena._onHttpFail(ServerShared::ResultCode::HONOR_ARENA_STEP_CHANGING, ""));
}

TEST_F(HonorArena, GuessingInfoCountsOnlyInTheStepItWasFetchedIn) {
    info(3, 10);
    ProtoMessage::MsgHonorArenaGuess guess;
    // One target id is filled and the other stays empty, which still counts as having nobody to
    // guess on.
    guess.set_target_user_id_1("a");
    arena.set_cur_step_guess_info(guess);
    EXPECT_TRUE(arena.noGuessTarget());
    EXPECT_FALSE(arena.alreadyGuess());
    arena.cur_step_guess_info()->set_guess_winner_uid("a");
    EXPECT_TRUE(arena.alreadyGuess()) << "a bet is written into the stored guess itself";
    // Moving to step 4 makes the guess fetched in step 3 unreadable: the pointer is null and both
    // questions about it answer false.
    info(4, 10);
    EXPECT_EQ(arena.cur_step_guess_info(), nullptr);
    EXPECT_FALSE(arena.noGuessTarget());
    EXPECT_FALSE(arena.alreadyGuess());
}

TEST_F(HonorArena, ListenersRunTheEntriesHeldWhenTheCallStarts) {
    HonorArenaListeners<> list;
    std::vector<int> ran;
    engine::Object owner;
    // Kept in a variable so that the first entry can hand the same entry to remove() while the
    // list is running.
    HonorArenaListeners<>::Entry second{&owner, [&ran] { ran.push_back(2); }};
    list.add({&owner, [&] {
                  ran.push_back(1);
                  list.remove(second);
                  list.add({&owner, [&ran] { ran.push_back(3); }});
              }});
    list.add(second);
    list();
    EXPECT_EQ(ran, (std::vector<int>{1, 2})) << "the removed entry still runs, the added one waits";
    ran.clear();
    // On the second call entry 2 is gone and entry 3, added during the first call, runs after
    // entry 1.
    list();
    EXPECT_EQ(ran.front(), 1);
    EXPECT_EQ(ran.back(), 3);
}

TEST_F(HonorArena, TheCountdownShowsHoursInThreeDigitsAndStopsOnceTheStepHasRunOut) {
    // 3725 seconds are one hour, two minutes and five seconds. Zero still yields a text; only a
    // time already past gives the empty string, which callers take as "leave the old text".
    EXPECT_EQ(honorArenaCountdown(3725), "001 : 02 : 05");
    EXPECT_EQ(honorArenaCountdown(100 * 3600), "100 : 00 : 00");
    EXPECT_EQ(honorArenaCountdown(0), "000 : 00 : 00");
    EXPECT_EQ(honorArenaCountdown(-1), "");
}

TEST_F(HonorArena, APointBracketRunsToTheNextOnesFirstRankAndTheLastIsOpen) {
    // The next bracket starts at 11, so this one ends at 11 - 1 = 10. A next start of 0 stands for
    // "no further bracket".
    EXPECT_EQ(HonorArenaAwardUITpl::bracketText(4, 11), "4-10");
    EXPECT_EQ(HonorArenaAwardUITpl::bracketText(11, 51), "11-50");
    EXPECT_EQ(HonorArenaAwardUITpl::bracketText(51, 0), "51+");
    EXPECT_EQ(HonorArenaAwardUITpl::bracketText(1, 0), "1+");
}

TEST_F(HonorArena, TheBracketDrawsAGroupUntilTheDayOfTheQuarterFinalsAndTheFinalEightFromThen) {
    using Panel = PanelHonorArenaPromotionFight;
    // One minute before and one minute after the coming midnight, so the two values fall on
    // different days whatever the hour the test runs at.
    const int32_t tonight = TimeUtil::getTimeOfToday() + 86400 - 60;
    const int32_t tomorrow = TimeUtil::getTimeOfToday() + 86400 + 60;
    struct Case {
        int32_t step, future, stage, round;
    };
    // Step 5 appears twice because it is the one step where the day matters: stage 1 while its
    // time is tomorrow, stage 2 once it is today. The round stays 1 in both.
    for (const Case& c : {Case{0, tonight, 0, 0}, Case{1, tonight, 0, 0}, Case{2, tonight, 1, 1},
                          Case{4, tonight, 1, 3}, Case{5, tomorrow, 1, 1}, Case{5, tonight, 2, 1},
                          Case{6, tomorrow, 2, 2}, Case{8, tomorrow, 2, 4}, Case{9, tonight, 0, 0}}) {
        EXPECT_EQ(Panel::stageOf(c.step, c.future), c.stage) << "step " << c.step;
        EXPECT_EQ(Panel::pendingRound(c.step), c.round) << "step " << c.step;
    }
}

TEST_F(HonorArena, APastGuessNamesItsRoundByTheBracketSizeItLedTo) {
    // The size halves from step to step, 32 at step 2 down to 1 at step 7. Steps 1 and 8 lie just
    // outside the range and give 0.
    const std::pair<int32_t, int32_t> cases[] = {{2, 32}, {3, 16}, {4, 8}, {5, 4}, {6, 2}, {7, 1}, {1, 0}, {8, 0}};
    for (auto [step, size] : cases) EXPECT_EQ(HonorArenaGuessingReportUITpl::roundNumber(step), size) << step;
}

}  // namespace
