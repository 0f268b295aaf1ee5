// The practice's state and configuration: the claimed lists and buy counts as the state replies bring them, the
// season and sub-activity windows, the wish that answers in each season, the legend reward's unlock mark, the
// requests with their fields, the stale-state push and the tab a rebuilt bar shows.

#include <algorithm>
#include <tuple>

#include "CommonProtocol.pb.h"
#include "Game/Hero/HeroHooks.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/HeroPractice/HeroPracticeConfigManager.h"
#include "Game/HeroPractice/HeroPracticeProxy.h"
#include "Game/HeroPractice/HeroPracticeTables.h"
#include "Game/HeroPractice/ui/ActivityHeroPracticeUIScene.h"
#include "Game/HeroPractice/ui/HeroPracticeFightPanels.h"
#include "Game/HeroPractice/ui/LimitTimeSummonPanel.h"
#include "Game/Summon/SummonConfigManager.h"
#include "Game/Summon/SummonProxy.h"
#include "HeroProtocol.pb.h"
#include "PracticeKit.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/LocalData.h"
#include "framework/net/NetUtil.h"

using namespace practicetest;
using T = HeroPracticeActivityType;
using ProtoMessage::MsgActivityHeroPracticeInfoResult;
using ProtoMessage::MsgActivityHeroPracticeLegendResult;

namespace {

// Builds a state reply in which only the normal awake list, the two buy lists and the result code
// vary. The rest is fixed and the tests below count on it: god awake id 0, pull tasks 201 and 202,
// legend stage 96101, 25 pulls and 2 boss challenges. The state is filled in whatever the code is,
// so a reply with code 0 still carries lists that could be copied by mistake.
MsgActivityHeroPracticeInfoResult state(const std::string& normal, const std::string& gifts,
                                        const std::string& daily = "", uint32_t code = 1) {
    MsgActivityHeroPracticeInfoResult result;
    result.set_result_code(code);
    auto* info = result.mutable_info();
    info->set_normal_awake_reward_get(normal);
    info->set_god_awake_reward_get("0");
    info->set_summon_count_reward_get("201|202");
    info->set_hero_legend_reward_get("96101");
    info->set_gift_buy(gifts);
    info->set_every_day_gift_buy(daily);
    info->set_summon_count(25);
    info->set_challenge_num(2);
    // 5000000000 lies above 4294967295, the largest unsigned 32-bit number, so a damage value cut
    // to 32 bits on its way into the cache would fail the comparison in the first test.
    info->set_max_damage_value(5000000000LL);
    return result;
}

HeroPracticeProxy& proxy() { return HeroPracticeProxy::getInstance(); }
HeroPracticeConfigManager& configs() { return HeroPracticeConfigManager::getInstance(); }

using PracticeState = PracticeKit;

TEST_F(PracticeState, StateRepliesReplaceTheCachesWhileARefusedOneKeepsThem) {
    // The counter is held by reference and keeps counting, so the same variable is read again
    // after each later reply: 1 after the first, still 1 after the refused one, 2 after the bare
    // one.
    int& fired = count(ObserverCode::HERO_PRACTICE_GET_INFO);
    proxy().OnGetInfo(state("3|5|7", "101:2|102:1", "101:1"));
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(proxy().IfGetNoramlAwakeReward(5));
    EXPECT_FALSE(proxy().IfGetNoramlAwakeReward(4));
    // Id 0 is an ordinary list entry here: the text "0" means that id 0 is claimed, not that
    // nothing is.
    EXPECT_TRUE(proxy().IfGetGodAwakeReward(0));
    EXPECT_TRUE(proxy().IfGetSummonCountReward(202));
    EXPECT_TRUE(proxy().IfGetHeroLegendReward(96101));
    EXPECT_EQ(proxy().CompleteLegendCount(), 1);
    EXPECT_EQ(proxy().GetGiftBuyCount(101), 2);
    // A gift missing from the list answers 0, so callers need no separate check for a gift that
    // was never bought.
    EXPECT_EQ(proxy().GetGiftBuyCount(103), 0);
    EXPECT_EQ(proxy().GetEveryDayGiftBuyCount(101), 1) << "daily buys are counted apart";
    EXPECT_EQ(proxy().info.max_damage_value(), 5000000000LL);

    // The reply's own result code decides: 0 (absent) changes nothing and tells nobody.
    proxy().OnGetInfo(state("", "", "", 0));
    // The reply with code 0 carried an empty normal list, so id 5 still being claimed shows that
    // the code is looked at before any list is replaced.
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(proxy().IfGetNoramlAwakeReward(5));

    // A reply without the state installs the empty one.
    MsgActivityHeroPracticeInfoResult bare;
    bare.set_result_code(1);
    proxy().OnGetInfo(bare);
    // The bare reply is accepted and announced like any other. Only its contents are empty, which
    // is why the lists, the counts and the challenge number below all fall back to nothing.
    EXPECT_EQ(fired, 2);
    EXPECT_FALSE(proxy().IfGetNoramlAwakeReward(5));
    EXPECT_EQ(proxy().CompleteLegendCount(), 0);
    EXPECT_EQ(proxy().GetGiftBuyCount(101), 0);
    EXPECT_EQ(proxy().info.challenge_num(), 0);
}

TEST_F(PracticeState, AListThatBreaksItsFormLeavesItsCacheEmptyNotHalfBuilt) {
    // In "3|x|7" the 3 comes before the bad entry and the 7 after it. Neither may survive, so the
    // list has to be read to its end before the cache takes anything from it.
    proxy().OnGetInfo(state("3|x|7", "101:2|101:3"));
    EXPECT_FALSE(proxy().IfGetNoramlAwakeReward(3));
    EXPECT_FALSE(proxy().IfGetNoramlAwakeReward(7));
    EXPECT_EQ(proxy().GetGiftBuyCount(101), 0) << "a gift named twice";
    EXPECT_TRUE(proxy().IfGetSummonCountReward(201)) << "the other lists still read";
}

// Runs both parsers over accepted and refused texts. Empty text is a valid list of size 0, which
// differs from a refusal, where no value comes back at all; the size is therefore compared only
// when there is a result.
TEST(PracticeLists, ReadTheirFormStrictly) {
    struct Case {
        std::string text;
        bool ok;
        std::size_t size;
    };
    for (const Case& c : std::vector<Case>{{"", true, 0},
                                           {"3|5|7", true, 3},
                                           {"-1|0", true, 2},
                                           {"3||5", false, 0},
                                           {"3|", false, 0},
                                           {"99999999999", false, 0}}) {
        // An empty entry refuses the whole text, in the middle ("3||5") as well as at the end
        // ("3|"). So does 99999999999, which does not fit a 32-bit integer, while a negative id
        // such as -1 is accepted.
        auto ids = HeroPracticeLists::parseIds(c.text);
        EXPECT_EQ(ids.has_value(), c.ok) << c.text;
        if (ids) EXPECT_EQ(ids->size(), c.size) << c.text;
    }
    for (const Case& c : std::vector<Case>{{"", true, 0},
                                           {"101:2|102:1", true, 2},
                                           {"101", false, 0},
                                           {"101:2:3", false, 0},
                                           {"101:2|101:1", false, 0},
                                           {"101:a", false, 0}}) {
        // Each entry needs exactly one id and one count. A repeated id as in "101:2|101:1" is
        // refused outright: the counts are neither added up nor settled in favour of the last one.
        auto counts = HeroPracticeLists::parseCounts(c.text);
        EXPECT_EQ(counts.has_value(), c.ok) << c.text;
        if (counts) EXPECT_EQ(counts->size(), c.size) << c.text;
    }
}

TEST_F(PracticeState, TheBossTeamHasTwelveSlotsByLineupPosition) {
    auto& heroes = HeroProxy::getInstance();
    for (auto [hid, position] : std::vector<std::pair<std::string, int>>{{"7000000001", 1}, {"7000000003", 3}}) {
        ProtoMessage::MsgHeroInfo msg;
        msg.set_position(position);
        heroes.CreateHeroPracticeLegendHero(hid, 1000, msg);
    }
    // The battle list names the hero of position 3 before the hero of position 1, yet the expected
    // text starts with position 1. The slot follows from the hero's position and not from its
    // place in this list.
    heroes.lst_hid_in_battle = {"7000000003", "7000000001"};
    // Twelve slots are joined by eleven separators: two between positions 1 and 3, because
    // position 2 is empty, and nine more for the empty positions 4 to 12.
    EXPECT_EQ(HeroPracticeLists::teamOfLineup(), "7000000001||7000000003|||||||||");
    // A refusal is enough as an answer, since only the path and the body of the outgoing request
    // are examined.
    answer("lobby/out/activity_hero_practice_challenge_boss", refusal(17));
    HeroPracticeCommand::RequestChallengeBoss();
    settle();
    ASSERT_EQ(paths(), std::vector<std::string>{"lobby/out/activity_hero_practice_challenge_boss"});
    // The separator travels percent-encoded as %7C, and the nine trailing ones are part of the
    // match: a team cut after its last hero would not be found.
    EXPECT_NE(seen()[0].body.find("team=7000000001%7C%7C7000000003%7C%7C%7C%7C%7C%7C%7C%7C%7C"), std::string::npos)
        << seen()[0].body;
}

using PracticeConfig = PracticeKit;

TEST_F(PracticeConfig, SeasonsIncludeBothEndsAndTheFirstReceivedWinsAnOverlap) {
    const int32_t t = now();
    struct Case {
        int32_t open, end;
        int32_t expected;
    };
    // The windows are set around one reading of the clock. Opening at t or ending at t still
    // counts as season 1, while opening at t + 1 or having ended at t - 1 gives -1, the answer for
    // no season.
    for (const Case& c :
         std::vector<Case>{{t, t + 100, 1}, {t - 100, t, 1}, {t + 1, t + 100, -1}, {t - 100, t - 1, -1}}) {
        configs().UnpackConfigs(season(1, c.open, c.end));
        EXPECT_EQ(configs().CurrentSeason(), c.expected) << c.open - t << ".." << c.end - t;
    }
    // MergeFrom appends repeated rows, so season 2 stands first in the message. Both windows hold
    // t, and season 2 wins by its place in the message, although season 1 has the lower number and
    // the later start.
    auto both = season(2, t - 10, t + 10);
    both.MergeFrom(season(1, t - 5, t + 5));
    configs().UnpackConfigs(both);
    EXPECT_EQ(configs().CurrentSeason(), 2);
    // A later row of the same season replaces the earlier one.
    auto twice = season(1, t - 10, t + 10);
    twice.MergeFrom(season(1, t - 10, t + 10));
    // Index 1 is the appended row, the second one for season 1. Only its name is changed, so the
    // name read back tells which of the two rows was kept.
    twice.mutable_config_global(1)->set_entrance_name("LATER");
    configs().UnpackConfigs(twice);
    EXPECT_EQ(configs().CurrentGlobalConfig()->entrance_name(), "LATER");
}

TEST_F(PracticeConfig, SubActivitiesExcludeBothEndsAndListBySortId) {
    const int32_t t = now();
    // Each pair is an activity type and its sort id, received as 5, 1, 4. Sort ids 3, 1, 2 turn
    // that into the order 1, 4, 5 checked below.
    auto config = season(1, t - 100, t + 100, {{5, 3}, {1, 1}, {4, 2}});
    configs().UnpackConfigs(config);
    auto tabs = configs().CurrentLstActConfig();
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(tabs[0].activity_type(), 1);
    EXPECT_EQ(tabs[1].activity_type(), 4);
    EXPECT_EQ(tabs[2].activity_type(), 5);
    EXPECT_EQ(configs().GetAllActiveActivityList().size(), 3u);

    config.mutable_config_activity(0)->set_open_time(t);  // the boss opens at this very second: not yet
    config.mutable_config_activity(1)->set_end_time(t);   // the tasks end at this very second: over
    // Each of the three rows is shut by a different condition: the first by its opening second,
    // the second by its ending second, and this one by its flag alone, since its window still
    // holds t.
    config.mutable_config_activity(2)->set_is_open(false);
    configs().UnpackConfigs(config);
    EXPECT_TRUE(configs().GetAllActiveActivityList().empty());
    ASSERT_TRUE(configs().GetOneActivityConfig(T::CHALLENGE_BOSS)) << "found whatever its times and flag";
    // The configuration holds rows of types 5, 1 and 4 only, so this lookup comes back empty
    // because the row is absent, not because its time has passed.
    EXPECT_FALSE(configs().GetOneActivityConfig(T::SUMMON_COUNT_TASK));
    // A legend sub-activity opens only for a featured hero with legend stages; the sample tables have none here.
    EXPECT_FALSE(HeroPracticeConfigManager::IsFunctionOpen(T::PLAY_HERO_LEGAND));
    EXPECT_FALSE(HeroPracticeConfigManager::IsFunctionOpen(T::NONE));
}

TEST_F(PracticeConfig, TheRankRewardIsTheFirstRangeHoldingTheRank) {
    auto config = season(1, now() - 10, now() + 10);
    // Rank 10 lies in both "b" (4 to 10) and "c" (10 to 20), so the result shows which row is
    // taken first. Row "d" runs from 21 to 0 and holds no rank by plain comparison.
    for (auto [min, max, reward] :
         std::vector<std::tuple<int, int, std::string>>{{1, 3, "a"}, {4, 10, "b"}, {10, 20, "c"}, {21, 0, "d"}}) {
        auto* row = config.add_config_challenge_boss_reward();
        row->set_season(1);
        row->set_rank_min(min);
        row->set_rank_max(max);
        row->set_reward(reward);
    }
    configs().UnpackConfigs(config);
    // Rank 10 gets "b" from the earlier row and 15 gets "c". Rank 0 lies below every range, and 21
    // is past "c" and not held by "d", so both get an empty text rather than the nearest reward.
    for (auto [rank, reward] :
         std::vector<std::pair<int, std::string>>{{1, "a"}, {10, "b"}, {15, "c"}, {0, ""}, {21, ""}})
        EXPECT_EQ(configs().CanGetReward(rank), reward) << rank;
    // The range text has its own rule for the upper bound: 0 and 10000 are both written as an open
    // end with a plus, and equal bounds shrink to a single number.
    EXPECT_EQ(ChallengeBossRewardUITpl::RangeText(11, 0), "11+");
    EXPECT_EQ(ChallengeBossRewardUITpl::RangeText(101, 10000), "101+");
    EXPECT_EQ(ChallengeBossRewardUITpl::RangeText(4, 10), "4-10");
    EXPECT_EQ(ChallengeBossRewardUITpl::RangeText(5, 5), "5");
}

TEST_F(PracticeConfig, TheStoredWishAnswersInItsSeasonAndFallsBackToTheFirst) {
    // The wish is kept on the device and would carry over from an earlier test, so it is reset
    // first. A stored 0 counts as no wish.
    Tavrel::LocalData::getInstance().setInt(HeroPracticeConfigManager::kWishKey, 0);
    const int32_t t = now();
    auto config = season(1, t - 10, t + 10);
    addWish(config, 1, 401, 402);
    addWish(config, 1, 403, 0);
    configs().UnpackConfigs(config);
    EXPECT_EQ(configs().CurrentLimitTimeSummonConfig()->summon_place_id(), 401) << "none stored: the first";
    // The last wish of the season is place 403, while the fallback is 401. Confirming the last one
    // therefore proves that the stored choice is used and not the default.
    configs().SetNowSummonConfig(*configs().CurrentLstLimitSummonSummonConfig().rbegin());
    EXPECT_EQ(Tavrel::LocalData::getInstance().getInt(HeroPracticeConfigManager::kWishKey), 403);
    EXPECT_EQ(configs().CurrentLimitTimeSummonConfig()->summon_place_id(), 403);
    // Unpacking again replaces the wish rows, so the confirmed wish has to be found anew by its
    // stored place id, here 403.
    configs().UnpackConfigs(config);
    EXPECT_EQ(configs().CurrentLimitTimeSummonConfig()->summon_place_id(), 403) << "restored from the device";
}

// The hero's skill list, opened without a hero, asks the practice for the hero of the wished limited summon.
TEST_F(PracticeConfig, TheSkillListWithoutAHeroListsTheWishedSummonsHero) {
    Tavrel::LocalData::getInstance().setInt(HeroPracticeConfigManager::kWishKey, 0);
    EXPECT_EQ(limitedSummonHero().hero_cid, 0) << "no season";
    const int32_t t = now();
    auto config = season(1, t - 10, t + 10);
    addWish(config, 1, 401, 0);
    configs().UnpackConfigs(config);
    ProtoMessage::MsgSummonConfigResult summons;
    // The wish row carries place ids only. The hero, 1005, is written on the place in the summon
    // configuration, so the expected answer needs the wish and this row to agree on place 401.
    auto* place = summons.add_config_places();
    place->set_place_id(401);
    place->set_hero_cid(1005);
    SummonConfigManager::FromMsg(summons);
    ProtoMessage::MsgSummonInfo state;
    state.set_summon_place(401);
    SummonProxy::getInstance().GetSummonPlaceInfo(401).FromMsg(state);
    const LimitedSummonHero::Subject subject = limitedSummonHero();
    // The wish has 0 as its UR place, so the answer names the normal summon type.
    EXPECT_EQ(subject.thing_type, HeroPracticeProxy::kDebrisSummon);
    EXPECT_EQ(subject.hero_cid, 1005);
}

// What is stored is a bare place id with no season beside it. Place 401 is sold in both seasons
// here, so a search over all wishes would stop at last season's row; the search has to stay within
// the current season.
TEST_F(PracticeConfig, AWishConfirmedLastSeasonGivesWayToThisSeasonsWish) {
    Tavrel::LocalData::getInstance().setInt(HeroPracticeConfigManager::kWishKey, 0);
    const int32_t t = now();
    auto first = season(1, t - 10, t + 10);
    addWish(first, 1, 401, 402);
    configs().UnpackConfigs(first);
    configs().SetNowSummonConfig(*configs().CurrentLimitTimeSummonConfig());

    // The clock has moved into season 2 since (season 1 ended): its wishes carry other places.
    auto second = season(1, t - 100, t - 50);
    // Season 1 ends at t - 50 and season 2 opens at t - 49. Seasons include both ends, so a shared
    // second would make the two overlap.
    second.MergeFrom(season(2, t - 49, t + 100));
    addWish(second, 1, 401, 402);
    addWish(second, 2, 501, 502);
    addWish(second, 2, 401, 0);  // the stored place id, sold again this season without a UR place
    configs().UnpackConfigs(second);
    auto wish = configs().CurrentLimitTimeSummonConfig();
    ASSERT_TRUE(wish);
    // The place id alone could come from either season's row. The season number and the UR place,
    // 0 here against 402 in season 1, show that it is this season's row.
    EXPECT_EQ(wish->season(), 2);
    EXPECT_EQ(wish->summon_place_id(), 401);
    EXPECT_EQ(wish->summon_place_id_ur(), 0);

    Tavrel::LocalData::getInstance().setInt(HeroPracticeConfigManager::kWishKey, 999);
    configs().UnpackConfigs(second);
    // Place 999 matches no row. The fallback is 501, the first row of season 2, and not 401, the
    // first row of the whole message.
    EXPECT_EQ(configs().CurrentLimitTimeSummonConfig()->summon_place_id(), 501) << "no match: the season's first";
}

TEST(PracticeSummon, AConfirmedWishWithoutAURPlaceShowsItsNormalPlace) {
    ProtoMessage::MsgActivityHeroPracticeLimitTimeSummonConfig wish;
    wish.set_summon_place_id(403);
    const int ur = HeroPracticeProxy::kGodDebrisSummon, normal = HeroPracticeProxy::kDebrisSummon;
    // The UR type needs a UR place: without one it turns into the normal type, and with 404 set it
    // is kept. The normal type stays as it is with no UR place.
    EXPECT_EQ(PanelLimitTimeSummonUITpl::SummonTypeAfterWish(wish, ur), normal);
    EXPECT_EQ(PanelLimitTimeSummonUITpl::SummonTypeAfterWish(wish, normal), normal);
    wish.set_summon_place_id_ur(404);
    EXPECT_EQ(PanelLimitTimeSummonUITpl::SummonTypeAfterWish(wish, ur), ur);
}

TEST(PracticeScene, AClosedRememberedTabFallsBackToTheFirstOpenOne) {
    std::vector<ProtoMessage::MsgActivityHeroPracticeConfig> active(2);
    active[0].set_activity_type(static_cast<int>(T::AWAKE_TASK));
    active[1].set_activity_type(static_cast<int>(T::GIFT));
    EXPECT_EQ(ActivityHeroPracticeUIScene::TabToShow(active, T::NONE), T::AWAKE_TASK);
    EXPECT_EQ(ActivityHeroPracticeUIScene::TabToShow(active, T::GIFT), T::GIFT);
    // The boss tab is remembered but not among the active rows, so the first row decides. With no
    // active rows at all the answer is NONE, whatever was remembered.
    EXPECT_EQ(ActivityHeroPracticeUIScene::TabToShow(active, T::CHALLENGE_BOSS), T::AWAKE_TASK);
    EXPECT_EQ(ActivityHeroPracticeUIScene::TabToShow({}, T::GIFT), T::NONE);
}

using PracticeRequests = PracticeKit;

TEST_F(PracticeRequests, LoginRegistersOnceAndAsksForTheConfigurationAndTheState) {
    HeroPracticeCommand::Initialize();
    // The second call stands for a repeated login. Each path must still appear just once in the
    // list below.
    HeroPracticeCommand::Initialize();
    settle();
    auto sent = paths();
    // The paths are sorted before the comparison, so the check does not depend on which of the two
    // requests goes out first.
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, (std::vector<std::string>{"lobby/out/activity_hero_practice_get_config",
                                              "lobby/out/activity_hero_practice_get_info"}));
}

TEST_F(PracticeRequests, AClaimPostsItsTaskAndItsReplyReplacesTheState) {
    // The claim asks for task 101 while the reply lists 0 and 3. The cache is taken from the
    // reply's list and not pieced together from the id that was claimed.
    answer("lobby/out/activity_hero_practice_get_awake_task_reward", success(state("0|3", "")));
    answer("lobby/out/activity_hero_practice_get_summon_count_task_reward", refusal(39));
    HeroPracticeCommand::RquestGetAwakeTaskReward(101);
    // The first exchange is finished before the second starts, so the first recorded call is the
    // awake claim and the second the summon-count claim.
    settle();
    HeroPracticeCommand::RequestGetSummonCountTaskReward(203);
    settle();
    auto calls = seen();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_NE(calls[0].body.find("task_id=101"), std::string::npos);
    EXPECT_NE(calls[1].body.find("task_id=203"), std::string::npos);
    EXPECT_TRUE(proxy().IfGetNoramlAwakeReward(0));
    EXPECT_FALSE(proxy().IfGetSummonCountReward(203)) << "the refused claim changes nothing";
    EXPECT_EQ(host.toasts.size(), 1u);
}

TEST_F(PracticeRequests, TheStalePushAsksForTheStateOnSuccessOnly) {
    ProtoMessage::MsgResultCodeOnly code;
    code.set_result_code(5);
    // The push arrives as encoded text, so the test encodes its message the same way. Code 5 is
    // readable but no success, and the next text cannot be read; neither may lead to a request.
    HeroPracticeCommand::OnRefreshInfoPush(Tavrel::NetUtil::parseToHttpStr(code));
    HeroPracticeCommand::OnRefreshInfoPush("not base64 of anything");
    settle();
    EXPECT_TRUE(paths().empty());
    code.set_result_code(1);
    HeroPracticeCommand::OnRefreshInfoPush(Tavrel::NetUtil::parseToHttpStr(code));
    settle();
    EXPECT_EQ(paths(), std::vector<std::string>{"lobby/out/activity_hero_practice_get_info"});
}

TEST_F(PracticeRequests, TheUnlockMarkIsSetOnlyByAnAcceptedLegendReward) {
    // With five stages, accepting the reward of stage 4 marks stage 5. Accepting stage 5 would
    // point at 6, which does not exist, so nothing is marked.
    Tavrel::CommonGlobalConfig::Instance().HERO_PRACTICE_HERO_LEGEND_COUNT = 5;
    int& rewards = count(ObserverCode::HERO_PRACTICE_PLAY_HERO_LEGEND_GET_REWARD);
    int& dots = count(ObserverCode::HERO_PRACTICE_UPDATE_TAB_REDDOT);
    auto& p = proxy();

    answer("lobby/out/activity_hero_practice_play_legend_get_reward", refusal(40));
    HeroPracticeCommand::RequestPlayLegendGetReward(96401, 4);
    settle();
    EXPECT_EQ(p.need_show_unlock_effect_index, 0) << "a refused claim marks no stage, so the panel still redraws";
    MsgActivityHeroPracticeLegendResult inner;  // result code 0 inside a sound reply
    answer("lobby/out/activity_hero_practice_play_legend_get_reward", success(inner));
    HeroPracticeCommand::RequestPlayLegendGetReward(96401, 4);
    settle();
    EXPECT_EQ(p.need_show_unlock_effect_index, 0);
    // Neither the refused request nor the inner code 0 may announce a reward, since the count is
    // still 0 after both.
    EXPECT_EQ(rewards, 0);

    inner.set_result_code(1);
    inner.set_hero_legend_reward_get("96101|96201|96301|96401");
    inner.add_reward()->set_count(100);
    answer("lobby/out/activity_hero_practice_play_legend_get_reward", success(inner));
    HeroPracticeCommand::RequestPlayLegendGetReward(96401, 4);
    settle();
    EXPECT_EQ(p.need_show_unlock_effect_index, 5);
    // The completed count is the length of the list in the reply: four ids give 4.
    EXPECT_EQ(p.CompleteLegendCount(), 4);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(dots, 1);

    // The mark is cleared by hand first; otherwise the 5 left by the previous claim could not be
    // told from a new one.
    p.need_show_unlock_effect_index = 0;
    HeroPracticeCommand::RequestPlayLegendGetReward(96501, 5);
    settle();
    EXPECT_EQ(p.need_show_unlock_effect_index, 0) << "the last stage has no next one to unlock";
}

TEST_F(PracticeRequests, ALegendLineupWithoutHeroesSendsNothing) {
    PlayHeroLegendConfig stage;
    stage.id = 96101;
    // A lineup of empty texts counts as no heroes even though it has three slots, so the check
    // cannot rest on the size of the list.
    HeroPracticeCommand::RequestPlayLegendChallengeBoss(stage, {"", "", ""});
    settle();
    EXPECT_TRUE(paths().empty());
    answer("lobby/out/activity_hero_practice_play_legend_challenge_boss", refusal(17));
    HeroPracticeCommand::RequestPlayLegendChallengeBoss(stage, {"1007", "", "7000000001"});
    settle();
    ASSERT_EQ(seen().size(), 1u);
    EXPECT_NE(seen()[0].body.find("cfg_id=96101"), std::string::npos);
    // The empty middle slot is kept as two separators in a row, so the second hero stays in slot 3
    // instead of moving up to slot 2.
    EXPECT_NE(seen()[0].body.find("team=1007%7C%7C7000000001"), std::string::npos) << seen()[0].body;
}

TEST_F(PracticeState, TabRedDotsFollowTheirOwnRules) {
    // The season has rows for types 2 to 5 only, so the awake tab stays dark for want of a row,
    // whatever its tasks look like.
    auto config = season(1, now() - 10, now() + 10, {{2, 1}, {3, 2}, {4, 3}, {5, 4}});
    auto* task = config.add_config_summon_count();
    task->set_season(1);
    task->set_task_id(201);
    task->set_need_summon_count(25);
    configs().UnpackConfigs(config);
    // The state reports 2 challenges used, so a limit of 3 leaves one open and lights the boss
    // tab. At 3 used the dot goes out.
    Tavrel::CommonGlobalConfig::Instance().HERO_PRACTICE_CHALLENGE_BOSS_LIMIT_COUNT = 3;
    auto& p = proxy();
    auto info = state("", "");
    // The helper's list already has 201 claimed. It is emptied so that the task is reached and
    // unclaimed, which is what lights the dot.
    info.mutable_info()->set_summon_count_reward_get("");
    p.OnGetInfo(info);  // 25 pulls, 2 challenges used
    EXPECT_TRUE(p.GetHeroPracticeActivityRedDot(T::SUMMON_COUNT_TASK)) << "the need is reached exactly";
    EXPECT_TRUE(p.GetHeroPracticeActivityRedDot(T::CHALLENGE_BOSS));
    EXPECT_TRUE(p.GetHeroPracticeActivityRedDot(T::GIFT));
    EXPECT_FALSE(p.GetHeroPracticeActivityRedDot(T::AWAKE_TASK)) << "not in the season";
    info.mutable_info()->set_challenge_num(3);
    info.mutable_info()->set_summon_count_reward_get("201");
    p.OnGetInfo(info);
    EXPECT_FALSE(p.GetHeroPracticeActivityRedDot(T::CHALLENGE_BOSS)) << "the limit is reached exactly";
    EXPECT_FALSE(p.GetHeroPracticeActivityRedDot(T::SUMMON_COUNT_TASK));
    // Task 201 is claimed by now, yet it is still reported: this id follows from the pulls
    // reached, 25 of 25, and not from what is left to claim.
    EXPECT_EQ(p.GetSummonCountTaskReachId(), 201);
    p.gift_tab_reddot_has_show = true;
    EXPECT_FALSE(p.GetHeroPracticeActivityRedDot(T::GIFT));
    // The very same configuration is unpacked again, so the dot returns because of the reply
    // itself and not because of a change in its content.
    configs().UnpackConfigs(config);
    EXPECT_TRUE(p.GetHeroPracticeActivityRedDot(T::GIFT)) << "every configuration reply lights it again";
}

}  // namespace
