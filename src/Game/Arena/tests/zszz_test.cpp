// The war of the gods' model: what an info reply keeps, the sentinel standing in for empty ranks, the fight
// window, the price of fights past the table, the rank bands, the report order and the rank-change texts.

#include <gtest/gtest.h>

#include "Game/Arena/ZSZZProxy.h"
#include "Game/Arena/ui/ZSZZScreens.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Player/User.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/assets/tests/TestContent.h"
#include "framework/ui/tests/UITestKit.h"

using namespace ProtoMessage;

namespace {

// Runs the model on small tables written for these tests, with the player's uid fixed at 7 so that
// group lists can include the player or leave them out.
class Zszz : public ::testing::Test {
  protected:
    void SetUp() override {
        // Fight 3 has no row on purpose, and the last row, 5 at 100, is the price a gap or a later
        // fight falls back to.
        content.text("Assets/GameRes/Dat/cfg/zszz/cfg_zszz_fight_count_cost.csv",
                     "count,cost\n1,20\n2,30\n4,80\n5,100\n");
        // Bands 2 and 3 overlap at ranks 4 and 5, and nothing covers ranks past 10.
        content.text("Assets/GameRes/Dat/cfg/zszz/cfg_zszz_rank_reward.csv",
                     "cfg_id,rank_min,rank_max,reward\n1,1,1,1:2:500\n2,2,5,1:2:300\n3,4,10,1:2:150\n");
        // The tables have to be written before the asset manager starts, since it is to find them
        // in the packed content.
        content.write();
        Tavrel::AssetsLoadManager::Instance().Initialize(Tavrel::AssetMode::ASSET_BUNDLE);
        uitest::setUp();
        User::uid = "7";
        Tavrel::CommonGlobalConfig::Instance().ZSZZ_ROBOT_UID = "10000";
        Tavrel::CommonGlobalConfig::Instance().BATTLE_TEAM_HERO_COUNT_MAX = 5;
    }
    // Builds a reply that carries only the group part, so UpdateInfo has no player part to read.
    // Each member's name is its uid, and ranks left out of the list are the empty ones.
    static MsgZSZZInfoResult group(std::initializer_list<std::pair<const char*, int>> members) {
        MsgZSZZInfoResult msg;
        auto* info = msg.mutable_group_info();
        info->set_team_robot("1007|1008");
        info->set_robot_quality_level(5);
        for (auto [uid, rank] : members) {
            auto* entry = info->add_user_infos();
            entry->set_uid(uid);
            entry->set_rank(rank);
            entry->set_level(12);
            entry->set_name(uid);
        }
        return msg;
    }
    // Tests share this one proxy, so a test sets the counts it depends on itself, as the price
    // test does with fight_count_buy.
    ZSZZProxy& zszz = ZSZZProxy::getInstance();
    testcontent::Content content;
};

TEST_F(Zszz, EmptyRanksAreTheSentinelAtTheirOwnRankAndAPartMissingKeepsWhatWasHeld) {
    EXPECT_FALSE(zszz.GetUserRankInfo(3)) << "no sentinel before the player's entry";
    // Ranks 2, 3 and 5 are left empty. The largest rank listed, 6, becomes rank_max, and the entry
    // with uid 7 gives rank_self 4.
    zszz.UpdateInfo(group({{"1401", 1}, {"7", 4}, {"1405", 6}}));
    EXPECT_EQ(zszz.rank_max, 6);
    EXPECT_EQ(zszz.rank_self, 4);
    auto two = zszz.GetUserRankInfo(2);
    auto five = zszz.GetUserRankInfo(5);
    ASSERT_TRUE(two && five);
    EXPECT_TRUE(two->is_robot());
    // Rank 5 was looked up after rank 2, so a single shared sentinel would read 5 here.
    EXPECT_EQ(two->rank(), 2) << "each lookup gives its own copy";
    EXPECT_EQ(five->rank(), 5);
    EXPECT_EQ(two->uid(), "10000");
    // The face comes from the first id of the robot team "1007|1008".
    EXPECT_EQ(two->face(), "1007.png");
    EXPECT_EQ(zszz.GetUserRankInfo(6)->uid(), "1405");
    // The new list ends at rank 2, so rank_max falls from 6 to 2 while rank_self stays at 4.
    zszz.UpdateInfo(group({{"1401", 1}, {"1405", 2}}));
    EXPECT_EQ(zszz.rank_self, 4) << "a list without the player keeps the player's rank";
    MsgZSZZInfoResult user_only;
    user_only.mutable_user_info()->set_fight_count(3);
    zszz.UpdateInfo(user_only);
    EXPECT_EQ(zszz.rank_max, 2) << "no group part keeps the ranks";
    EXPECT_EQ(zszz.fight_count, 3);
}

TEST_F(Zszz, AnEmptyDefendTeamIsTheLiveLineup) {
    HeroProxy::getInstance().lst_hid_in_battle = {"a", "b"};
    MsgZSZZInfoResult msg;
    msg.mutable_user_info()->set_team_defend("");
    zszz.UpdateInfo(msg);
    // The hero joins after the update and is still expected in the team, so the lineup must be
    // read when team_defend() is called, not copied when the reply arrives.
    HeroProxy::getInstance().lst_hid_in_battle.push_back("c");
    EXPECT_EQ(zszz.team_defend(), (std::vector<std::string>{"a", "b", "c"}));
    // A team named in the reply is split at the bar and no longer follows the lineup.
    msg.mutable_user_info()->set_team_defend("x|y");
    zszz.UpdateInfo(msg);
    EXPECT_EQ(zszz.team_defend(), (std::vector<std::string>{"x", "y"}));
}

TEST_F(Zszz, TheFightWindowReachesFiveAboveAndOneBelow) {
    // From rank 10 the window runs from 5 to 11. The first rank has nobody above it and reaches
    // two below instead, to 3; from rank 2 it is again one below, to 3.
    struct Case {
        int self, rank;
        bool can;
    } cases[] = {{10, 5, true}, {10, 9, true}, {10, 11, true}, {10, 4, false}, {10, 12, false},
                 {1, 2, true},  {1, 3, true},  {1, 4, false},  {2, 1, true},   {2, 3, true}};
    for (const Case& c : cases)
        EXPECT_EQ(ItemZSZZUserInfoUITpl::CheckCanFight(c.self, c.rank), c.can) << c.self << " on " << c.rank;
}

TEST_F(Zszz, FightsPastTheTableOrInAGapCostTheLastRowsPrice) {
    auto& costs = ZszzFightCountCostConfig::Manager();
    EXPECT_EQ(costs.GetCost(1), 20);
    EXPECT_EQ(costs.GetCost(3), 100) << "a gap";
    EXPECT_EQ(costs.GetCost(5), 100);
    EXPECT_EQ(costs.GetCost(9), 100);
    zszz.fight_count_buy = 0;
    EXPECT_EQ(zszz.CalculaterPriceBuyCount(0), 0);
    // With none bought, the next two are fights 1 and 2: 20 + 30 = 50.
    EXPECT_EQ(zszz.CalculaterPriceBuyCount(2), 50);
    zszz.fight_count_buy = 2;
    // The sum starts after the fights already bought: 3 falls in the gap at 100, 4 costs 80 and 5
    // costs 100, 280 in all.
    EXPECT_EQ(zszz.CalculaterPriceBuyCount(3), 100 + 80 + 100);
}

TEST_F(Zszz, TheFirstBandThatHoldsTheRankGivesTheReward) {
    auto& bands = ZszzRankRewardConfig::Manager();
    EXPECT_EQ(bands.GetConfigByRank(1)->cfg_id, 1);
    // Rank 4 lies in both 2 to 5 and 4 to 10, so the order of the table's rows decides the reward.
    EXPECT_EQ(bands.GetConfigByRank(4)->cfg_id, 2) << "overlapping bands: the first in the table";
    EXPECT_EQ(bands.GetConfigByRank(9)->cfg_id, 3);
    // A rank past the last band gives null, which a caller has to check for.
    EXPECT_EQ(bands.GetConfigByRank(11), nullptr);
}

TEST_F(Zszz, TheHistoryShowsTheNewestFirstAndRankChangesFromThePlayersSide) {
    MsgZSZZBattleReportHistoryResult history;
    // The times come as 100, 300, 200, so neither keeping nor reversing the incoming order would
    // pass for sorting.
    for (auto [rid, time] : {std::pair{"old", 100}, {"new", 300}, {"mid", 200}}) {
        auto* report = history.add_reports();
        report->set_rid(rid);
        report->set_fight_time(time);
    }
    zszz.UpdateReportHistory(history);
    ASSERT_EQ(zszz.lst_report_base.size(), 3u);
    EXPECT_EQ(zszz.lst_report_base[0].rid(), "new");
    EXPECT_EQ(zszz.lst_report_base[2].rid(), "old");
    // A smaller number is a better rank, so 12 to 7 is a rise in green and 7 to 12 a fall in red.
    MsgZSZZUserReportBase report;
    report.set_is_attack(true);
    report.set_before_rank(12);
    report.set_after_rank(7);
    EXPECT_EQ(ItemZSZZReportUITpl::RankChange(report), "<color=#00FF00FF>12->7</color>") << "the game's text green";
    report.set_is_attack(false);
    report.set_before_rank(7);
    report.set_after_rank(12);
    EXPECT_EQ(ItemZSZZReportUITpl::RankChange(report), "<color=#FF0909FF>7->12</color>") << "the game's text red";
    // Both ranks are now 7, which gives the plain text without a colour or an arrow.
    report.set_after_rank(7);
    EXPECT_EQ(ItemZSZZReportUITpl::RankChange(report), Lang::get("NOT_CHANGE"));
}

}  // namespace
