// The holiday events' core: the packed lists of the state reply, the configuration store of either event, the
// player state's shared answers, the requests and their refusals, and the scene's tab choice. Both events run
// the cases that both have.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game/Common/FunctionName.h"
#include "Game/Common/FunctionProxy.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/tests/HeroFixture.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Holiday/HolidayEvent.h"
#include "Game/Holiday/ui/ActivityHolidayCopyUIScene.h"
#include "Game/Holiday/ui/ActivityHolidayUIScene.h"
#include "Game/Holiday/ui/HolidayCustomGift.h"
#include "Game/Holiday/ui/HolidayDialogs.h"
#include "Game/Holiday/ui/HolidayExchangeDialog.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/widgets/UIThingSelectable.h"
#include "Game/Player/tests/PlayerTestKit.h"
#include "Game/Rank/RankProxy.h"
#include "Game/Summon/SummonCommand.h"
#include "GoodsProtocol.pb.h"
#include "VersionProtocol.pb.h"
#include "engine/core/StartOver.h"
#include "engine/ui/Toggle.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/TransportRetry.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/tests/UITestKit.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

namespace P = ProtoMessage;
using Tab = ActivityHolidayTab;
// The server time that the fixtures set, in seconds. Windows are written as offsets from it, so no
// result depends on the machine's clock, and it still fits in int32_t with the offsets added.
constexpr int32_t kNow = 1'800'000'000;
constexpr HolidayEventId kBoth[] = {HolidayEventId::HOLIDAY, HolidayEventId::COPY};

// A configuration with a tab row per tab (sort ids given), every switch on and a window around now.
P::MsgConfigActivityHolidayResult config(const std::vector<std::pair<Tab, int>>& tabs) {
    P::MsgConfigActivityHolidayResult reply;
    auto* global = reply.mutable_config_global();
    // The event's own window ends at +100, but exchanges run on to +200. The gap lets a case tell
    // a closed tab from an ended event.
    global->set_open_time(kNow - 100);
    global->set_end_time(kNow + 100);
    global->set_end_time_exchange(kNow + 200);
    // Six switches are turned on through member pointers. The summon exchange, celebration and
    // drop-summon tabs get none here, and later cases count on those staying closed even when they
    // have a row.
    for (auto on :
         {&P::MsgCfgActivityHolidayGlobal::set_login, &P::MsgCfgActivityHolidayGlobal::set_gift,
          &P::MsgCfgActivityHolidayGlobal::set_exchange, &P::MsgCfgActivityHolidayGlobal::set_week_gift,
          &P::MsgCfgActivityHolidayGlobal::set_challenge_boss, &P::MsgCfgActivityHolidayGlobal::set_black_five_gift})
        (global->*on)(true);
    // Rows keep the order of the argument, so a case can change the first one through
    // mutable_arr_single_config(0). A tab left out gets no row at all, which closes it whatever
    // its switch says.
    for (const auto& [tab, sort] : tabs) {
        auto* row = reply.add_arr_single_config();
        row->set_tab_type(static_cast<int32_t>(tab));
        row->set_open_time(kNow - 100);
        row->set_end_time(kNow + 100);
        row->set_tab_name("HOLIDAY_TAB_LOGIN");
        row->set_sort_id(sort);
    }
    return reply;
}

// HolidayConfigReply::From brings the reply into the form that both stores take, so a reply of the
// first event's type can fill the copy's store too.
void store(HolidayEventId id, const P::MsgConfigActivityHolidayResult& reply) {
    HolidayEvent::get(id).config.FromMsg(HolidayConfigReply::From(reply));
}

TEST(HolidayPackedLists, EmptyEntriesAndBrokenEntriesAreSkipped) {
    EXPECT_TRUE(holidayIdList("").empty());
    EXPECT_EQ(holidayIdList("|3|"), (std::vector<int32_t>{3}));
    EXPECT_EQ(holidayIdList("1||2|x|4"), (std::vector<int32_t>{1, 2, 4}));
    // Only entries with two numbers survive: the empty one, "bad" without a colon and "7:" without
    // a second number are dropped. The zero in "1001:0" is a real value and stays, which matters
    // because a beaten boss is written that way.
    auto pairs = holidayPairList("1001:0|1002:3500||bad|7:|9:1");
    std::vector<std::pair<int32_t, int32_t>> seen(pairs.begin(), pairs.end());
    EXPECT_EQ(seen, (std::vector<std::pair<int32_t, int32_t>>{{1001, 0}, {1002, 3500}, {9, 1}}));
    // A sold-gift list reads as its last id, whatever separators stand around it.
    for (auto [list, last] : {std::pair{"", 0}, {"0", 0}, {"7", 7}, {"2|5", 5}, {"2|5|", 5}, {"|3", 3}, {"4||", 4}})
        EXPECT_EQ(holidaySellListLast(list), last) << list;
}

class HolidayCore : public ::testing::Test {
  protected:
    void SetUp() override {
        // A skip inside SetUp keeps the test body from running, so no case meets unmounted
        // content.
        if (!playertest::mountSampleContent()) GTEST_SKIP() << "corvala-pack is not built";
        uitest::setUp();
        Tavrel::TimeUtil::onServerTime({kNow, 0, 0, 0});
        Prompt::observeToasts([this](const std::string& text) { toasts.push_back(text); });
    }
    // The observer captures this fixture. Left in place, a later toast would write into a vector
    // that is already destroyed.
    void TearDown() override { Prompt::observeToasts({}); }
    std::vector<std::string> toasts;
};

TEST_F(HolidayCore, TheCopysReplyKeepsItsSortIdsAndKoreanPicturesAndEveryListItsOrder) {
    P::MsgConfigActivityHolidayCopyResult copy;
    copy.mutable_config_global()->set_activity_id(4001);
    // The days and gift ids are given out of order on purpose. A container sorted by key would
    // answer 4, 6, 9 for the gifts, where the screens need the server's 9, 4, 6.
    for (int day : {3, 1, 2}) copy.add_arr_config_login()->set_login_day(day);
    for (int id : {9, 4, 6}) copy.add_arr_config_gift()->set_gift_id(id);
    auto* tab = copy.add_arr_single_config();
    // 6 is WEEK_GIFT, the tab looked up below.
    tab->set_tab_type(6);
    tab->set_sort_id(11);
    tab->set_img_banner("b.png");
    tab->set_img_banner_kor("b_kor.png");
    HolidayEvent::copy().config.FromMsg(HolidayConfigReply::From(copy));
    const HolidayConfigStore& store = HolidayEvent::copy().config;
    EXPECT_EQ(store.activity_id, 4001);
    std::vector<int32_t> days, gifts;
    for (const auto& row : store.lst_login_config) days.push_back(row->login_day());
    for (const auto& [id, row] : store.dic__cfg_id__gift_config) gifts.push_back(id);
    EXPECT_EQ(days, (std::vector<int32_t>{3, 1, 2}));
    EXPECT_EQ(gifts, (std::vector<int32_t>{9, 4, 6}));
    ASSERT_NE(store.tabConfig(Tab::WEEK_GIFT), nullptr);
    EXPECT_EQ(store.tabConfig(Tab::WEEK_GIFT)->sort_id, 11);
    EXPECT_EQ(store.tabConfig(Tab::WEEK_GIFT)->img_banner_kor, "b_kor.png");
    EXPECT_EQ(ActivityHolidayCopyConfigManager::GetActivityId(), 4001);
    // Only the copy's store was filled, so the first event still answers 0.
    EXPECT_EQ(ActivityHolidayConfigManager::GetActivityId(), 0) << "the events keep their own stores";
}

TEST_F(HolidayCore, EachDropSummonRankRecordCountsForItsOwnHolidaysRunningActivity) {
    P::MsgConfigActivityHolidayResult holiday;
    holiday.mutable_config_global()->set_activity_id(77);
    HolidayEvent::holiday().config.FromMsg(HolidayConfigReply::From(holiday));
    P::MsgConfigActivityHolidayCopyResult copy;
    copy.mutable_config_global()->set_activity_id(4001);
    HolidayEvent::copy().config.FromMsg(HolidayConfigReply::From(copy));
    P::MsgRankInfoAll row;
    auto* zone = row.add_rpt_zone_rank_info();
    // The zone row belongs to activity 77, which the first holiday runs and the copy does not. The
    // same row is given to both records below with only its rank type changed, so the activity id
    // alone decides whether the 120 counts.
    zone->set_cfg_id(77);
    zone->set_value(120);
    RankProxy& ranks = RankProxy::getInstance();
    zone->set_rank_zone_type(static_cast<int32_t>(RankType::ZONE_ACTIVITY_HOLIDAY_SUMMON_SCORE_BY_DROP));
    ranks.rank_drop_summon_info_self->unpackRankInfo(row);
    zone->set_rank_zone_type(static_cast<int32_t>(RankType::ZONE_ACTIVITY_HOLIDAY_COPY_SUMMON_SCORE_BY_DROP));
    ranks.rank_drop_summon_info_self_copy->unpackRankInfo(row);
    EXPECT_EQ(ranks.rank_drop_summon_info_self->score(), 120);
    EXPECT_EQ(ranks.rank_drop_summon_info_self_copy->score(), 0) << "the copy runs activity 4001";
    // The record takes on the running activity 4001 and counts from 0, giving 30. Had the 120 of
    // activity 77 been kept, the score would be 150.
    ranks.rank_drop_summon_info_self_copy->AddScore(30);
    EXPECT_EQ(ranks.rank_drop_summon_info_self_copy->activity_cfg_id(), 4001);
    EXPECT_EQ(ranks.rank_drop_summon_info_self_copy->score(), 30);
}

TEST_F(HolidayCore, ASecondReplyReplacesEveryListAndARowHeldBeforeStaysReadable) {
    auto reply = config({{Tab::LOGIN, 1}});
    reply.add_arr_config_gift()->set_gift_id(1);
    store(HolidayEventId::HOLIDAY, reply);
    // A handle copied out of the map, not a reference into it. The second reply removes the map's
    // entry for gift 1, and the handle has to keep the row alive for code that still holds it.
    HolidayGiftRow held = *HolidayEvent::holiday().config.dic__cfg_id__gift_config.find(1);
    reply.clear_arr_config_gift();
    reply.add_arr_config_gift()->set_gift_id(2);
    store(HolidayEventId::HOLIDAY, reply);
    const auto& gifts = HolidayEvent::holiday().config.dic__cfg_id__gift_config;
    EXPECT_EQ(gifts.size(), 1u);
    EXPECT_TRUE(gifts.contains(2));
    EXPECT_EQ(held->gift_id(), 1);
}

TEST_F(HolidayCore, TabWindowsIncludeBothEndsAndTheEventEndsBeforeItsExchangeEnd) {
    for (HolidayEventId id : kBoth) {
        store(id, config({{Tab::LOGIN, 1}, {Tab::GIFT, 2}}));
        HolidayConfigStore& store = HolidayEvent::get(id).config;
        struct Case {
            int32_t now;
            bool login_open, during;
        };
        // The tab is open from -100 to +100 with both ends included. The event starts at the same
        // second but runs until just before +200, so at +101 and +199 the login tab is closed
        // while the event goes on for its exchanges.
        for (const Case& c :
             {Case{kNow - 101, false, false}, Case{kNow - 100, true, true}, Case{kNow + 100, true, true},
              Case{kNow + 101, false, true}, Case{kNow + 199, false, true}, Case{kNow + 200, false, false}}) {
            Tavrel::TimeUtil::onServerTime({c.now, 0, 0, 0});
            EXPECT_EQ(store.CheckOpen(Tab::LOGIN), c.login_open) << c.now - kNow;
            EXPECT_EQ(store.IsDuring(), c.during) << c.now - kNow;
        }
        // Back inside every window, so the two refusals below can only come from the row or the
        // switch.
        Tavrel::TimeUtil::onServerTime({kNow, 0, 0, 0});
        EXPECT_FALSE(store.CheckOpen(Tab::WEEK_GIFT)) << "a switched-on tab without its row is closed";
        EXPECT_FALSE(store.CheckOpen(Tab::DROP_SUMMON)) << "a tab whose switch is off is closed";
    }
    // The dates shown: 5 February to 19 February, exchanges until 1 March (server time zone).
    auto reply = config({});
    reply.mutable_config_global()->set_open_time(1801828800);
    // The end is 14 days after the opening and the exchange end 10 days after that, which carries
    // 19 February over the month's end to 1 March. The text is month.day on both sides of the
    // dash, and NONE leaves the second side empty.
    reply.mutable_config_global()->set_end_time(1803038400);
    reply.mutable_config_global()->set_end_time_exchange(1803902400);
    store(HolidayEventId::COPY, reply);
    const HolidayConfigStore& dated = HolidayEvent::copy().config;
    EXPECT_EQ(dated.GetDuringTime(HolidayEndType::END), "02.05-02.19");
    EXPECT_EQ(dated.GetDuringTime(HolidayEndType::END_EXCHANGE), "02.05-03.01");
    EXPECT_EQ(dated.GetDuringTime(HolidayEndType::NONE), "02.05-");
}

// Both events run under the first event's function switch; the copy's own switch only gates its link.
TEST_F(HolidayCore, BothEventsRunOnlyWhileTheFirstEventsFunctionIsOpen) {
    for (HolidayEventId id : kBoth) store(id, config({}));
    auto closeOnly = [](const std::string& name) {
        P::MsgFunctionControlModel closed;
        closed.set_name(name);
        closed.set_server_type("0");
        FunctionProxy::Instance().SetInfo(std::vector{closed});
    };
    FunctionProxy::Instance().SetClientVersion("1.0.17");
    // First the copy's switch is closed and both events must go on, then the first event's switch
    // is closed and both must stop. The two steps together show which switch is read.
    closeOnly(ServerShared::FunctionName::ACTIVITY_HOLIDAY_COPY);
    EXPECT_TRUE(ActivityHolidayConfigManager::IsDuring());
    EXPECT_TRUE(ActivityHolidayCopyConfigManager::IsDuring());
    closeOnly(ServerShared::FunctionName::ACTIVITY_HOLIDAY);
    EXPECT_FALSE(ActivityHolidayConfigManager::IsDuring());
    EXPECT_FALSE(ActivityHolidayCopyConfigManager::IsDuring());
    // FunctionProxy is a shared instance, so the closed switch and the client version are put back
    // before other cases use it.
    FunctionProxy::Instance().SetInfo(std::vector<P::MsgFunctionControlModel>{});
    FunctionProxy::Instance().SetClientVersion("0");
}

TEST_F(HolidayCore, TheLoginFaceIsDueFromTheOpenTimeUntilBeforeTheEndTime) {
    auto reply = config({});
    reply.mutable_config_global()->set_login_face(true);
    store(HolidayEventId::HOLIDAY, reply);
    const HolidayProxy& proxy = HolidayEvent::holiday().proxy;
    // The face is due from -100 to +99 and no longer at +100, unlike a tab's window, which still
    // includes its end second.
    for (auto [now, due] : {std::pair{kNow - 101, false}, std::pair{kNow - 100, true}, std::pair{kNow + 99, true},
                            std::pair{kNow + 100, false}}) {
        Tavrel::TimeUtil::onServerTime({now, 0, 0, 0});
        EXPECT_EQ(proxy.LoginFaceNow(), due) << now - kNow;
    }
    // The clock returns to the middle of the window, so that the answer below depends on the
    // switch alone.
    Tavrel::TimeUtil::onServerTime({kNow, 0, 0, 0});
    reply.mutable_config_global()->set_login_face(false);
    store(HolidayEventId::HOLIDAY, reply);
    EXPECT_FALSE(proxy.LoginFaceNow()) << "the face's switch is off";
}

TEST_F(HolidayCore, TheWeekCardSwitchIsFixedWhenTheReplyIsStored) {
    auto reply = config({{Tab::WEEK_GIFT, 1}});
    // The event opens at +10 while its week tab has been open since -10. At the first store the
    // event has not begun, so the week card's switch is worked out as off and kept that way.
    reply.mutable_config_global()->set_open_time(kNow + 10);
    reply.mutable_arr_single_config(0)->set_open_time(kNow - 10);
    store(HolidayEventId::HOLIDAY, reply);
    // At +20 both windows are open, yet the tab stays closed until the same reply is stored again.
    // Code that expects the week tab to appear at the opening therefore needs a new configuration,
    // not just the passing of time.
    Tavrel::TimeUtil::onServerTime({kNow + 20, 0, 0, 0});
    EXPECT_FALSE(HolidayEvent::holiday().config.CheckOpen(Tab::WEEK_GIFT));
    store(HolidayEventId::HOLIDAY, reply);
    EXPECT_TRUE(HolidayEvent::holiday().config.CheckOpen(Tab::WEEK_GIFT));
}

TEST_F(HolidayCore, TheCurrentBossOfALine) {
    P::MsgConfigActivityHolidayResult reply = config({});
    // One line of three bosses, 1001 to 1003, in rising degree.
    for (int degree = 1; degree <= 3; ++degree) {
        auto* boss = reply.add_arr_config_boss_info();
        boss->set_boss_id(1000 + degree);
        boss->set_boss_type(1);
        boss->set_boss_degree(degree);
    }
    struct Case {
        const char* state;
        int32_t boss, left;
    };
    // The current boss is the first one not yet beaten, and a boss without an entry has its full
    // 10000 left. So "1001:0" leads to 1002 at 10000, and "1001:0|1002:4000" to 1002 at 4000. With
    // all three beaten the line stays on the last boss at 0 rather than running past its end.
    const Case cases[] = {{"", 1001, 10000},
                          {"1001:0", 1002, 10000},
                          {"1001:2500", 1001, 2500},
                          {"1001:0|1002:0|1003:0", 1003, 0},
                          {"1001:0|1002:4000", 1002, 4000}};
    for (HolidayEventId id : kBoth) {
        store(id, reply);
        for (const Case& c : cases) {
            P::MsgActivityHolidayInfoResult info;
            info.set_boss_hp_state(c.state);
            HolidayEvent::get(id).proxy.onInfoGet(info);
            EXPECT_EQ(HolidayEvent::get(id).proxy.GetOneTypeCurBossState(1),
                      (std::pair<int32_t, int32_t>{c.boss, c.left}))
                << c.state;
        }
    }
}

TEST_F(HolidayCore, TheSummonRoundAndItsScoreBounds) {
    P::MsgConfigActivityHolidayResult reply = config({});
    // Rounds 1, 2 and 3 begin at scores 0, 100 and 200. The exchange rows 11, 12 and 13 below need
    // 50, 150 and 200 and can be claimed once each.
    for (auto [round, need] : {std::pair{1, 0}, {2, 100}, {3, 200}}) {
        auto* row = reply.add_arr_summon_exchange_num_round_config();
        row->set_cfg_id(round);
        row->set_summon_score_need(need);
    }
    for (auto [id, need] : {std::pair{11, 50}, {12, 150}, {13, 200}}) {
        auto* row = reply.add_arr_config_summon_exchange();
        row->set_cfg_id(id);
        row->set_summon_score_need(need);
        row->set_count_max(1);
    }
    store(HolidayEventId::HOLIDAY, reply);
    HolidayProxy& proxy = HolidayEvent::holiday().proxy;
    // With nothing claimed the round is 1. Claiming row 11, whose 50 lies below round 2's 100,
    // moves it to 2. With every row claimed it stays at 3, the last round.
    for (auto [claimed, round] : {std::pair{"", 1}, {"11:1", 2}, {"11:1|12:1|13:1", 3}}) {
        P::MsgActivityHolidayInfoResult info;
        info.set_summon_exchange(claimed);
        proxy.onInfoGet(info);
        EXPECT_EQ(proxy.GetSummonExchangeNumRound(), round) << claimed;
    }
    EXPECT_EQ(proxy.GetMinSummonScore(3), 100) << "the last round reads the one before it";
    // An unknown round is answered, not refused: its lower bound is 0 and its upper bound the
    // highest need, 200.
    EXPECT_EQ(proxy.GetMinSummonScore(7), 0);
    EXPECT_EQ(proxy.GetMaxSummonScore(7), 200);
}

TEST_F(HolidayCore, ADropShopOfferWithoutALimitIsNeverRefusedForItsCount) {
    for (HolidayEventId id : kBoth) {
        HolidayProxy& proxy = HolidayEvent::get(id).proxy;
        P::MsgActivityHolidayInfoResult info;
        // Offer 1 has been bought 4 times. The arguments of CheckDropShopBuy are the offer, the
        // count wanted and the limit, so 4 + 2 passes the limit of 5 and is refused, while 4 + 1
        // just reaches it.
        info.set_drop_shop_info("1:4");
        proxy.onInfoGet(info);
        EXPECT_FALSE(proxy.CheckDropShopBuy(1, 2, 5));
        EXPECT_TRUE(proxy.CheckDropShopBuy(1, 1, 5));
        // A limit of 0 or below means no limit, so even 50 more are allowed.
        EXPECT_TRUE(proxy.CheckDropShopBuy(1, 50, 0));
        EXPECT_TRUE(proxy.CheckDropShopBuy(1, 50, -1));
        // The count bought is added to the one held, 4 + 3 = 7. It does not replace it.
        proxy.OnDropShopBuy(1, 3, 120);
        EXPECT_EQ(proxy.GetDropBuyCount(1), 7);
    }
}

TEST_F(HolidayCore, LoginDaysAndTheFreeDayGiftDot) {
    P::MsgConfigActivityHolidayResult reply = config({});
    reply.add_arr_config_login()->set_login_day(2);
    // This gift has no charge id, which makes it free, and it can be taken twice.
    auto* free = reply.add_arr_config_gift();
    free->set_gift_id(1);
    free->set_gift_type(2);
    free->set_buy_count(2);
    // A gift with a charge id that is never bought in this case. It must not light the dot, or the
    // last check below would fail.
    auto* sold = reply.add_arr_config_gift();
    sold->set_gift_id(2);
    sold->set_gift_type(2);
    sold->set_charge_cfg_id(701);
    sold->set_buy_count(1);
    store(HolidayEventId::HOLIDAY, reply);
    HolidayProxy& proxy = HolidayEvent::holiday().proxy;
    P::MsgActivityHolidayInfoResult info;
    // One login is short of the row's day 2, so its task is only accepted and shows no dot. The
    // second login below completes it.
    info.set_login_count(1);
    proxy.onInfoGet(info);
    EXPECT_EQ(proxy.getLoginTaskState(2), ServerShared::TaskState::ACCEPT);
    EXPECT_FALSE(proxy.LoginRedPoint());
    info.set_login_count(2);
    info.set_every_day_gift_buy("1:1");
    proxy.onInfoGet(info);
    EXPECT_EQ(proxy.getLoginTaskState(2), ServerShared::TaskState::COMPLETE);
    EXPECT_TRUE(proxy.LoginRedPoint());
    EXPECT_TRUE(proxy.GiftRedDot()) << "one of two free day gifts taken";
    // Taking the reward moves day 2 from COMPLETE to GET_REWARD in the local state, without a new
    // state reply.
    proxy.onLoginRewardGet(2);
    EXPECT_EQ(proxy.getLoginTaskState(2), ServerShared::TaskState::GET_REWARD);
    P::MsgBuyFreeDayGiftResult refused;  // the leading code was 1, the inner one is not
    // "1:2" would use up the free gift and put out the dot, so the dot still being lit proves that
    // the list was not taken over.
    refused.set_every_day_gift_buy("1:2");
    proxy.OnBuyFreeGift(refused);
    EXPECT_TRUE(proxy.GiftRedDot()) << "an inner result code other than 1 changes nothing";
    refused.set_result_code(1);
    proxy.OnBuyFreeGift(refused);
    EXPECT_FALSE(proxy.GiftRedDot());
}

// A row opens once a cell of its prerequisite row has been bought; a row free from the start names -1, and a
// cell without the field names row 0. A bought cell outside the board changes nothing.
TEST_F(HolidayCore, CelebrationRowsUnlockByTheirPrerequisiteRowAndABuyOutsideTheBoardChangesNothing) {
    P::MsgConfigActivityHolidayResult reply = config({});
    // Each entry is row, column and prerequisite row. Row 1 is free from the start and row 2 waits
    // for row 1. Row 3 names row 0, which the board does not have, so it stays locked throughout.
    for (auto [row, col, before] : {std::tuple{1, 0, -1}, {1, 1, -1}, {2, 0, 1}, {3, 0, 0}}) {
        auto* cell = reply.add_config_celebration();
        cell->set_row_index(row);
        cell->set_col_index(col);
        cell->set_limit_num(2);
        cell->set_unlock_pre_row_index(before);
    }
    store(HolidayEventId::COPY, reply);
    HolidayEvent& event = HolidayEvent::copy();
    P::MsgActivityHolidayCelebrationInfo board;
    for (auto [row, col] : {std::pair{1, 0}, {1, 1}, {2, 0}, {3, 0}}) {
        auto* cell = board.add_all_info();
        cell->set_row_index(row);
        cell->set_col_index(col);
        // The number on the board counts down. The 2 here equals the configured limit and so means
        // nothing bought yet; the 1 sent below means one purchase.
        cell->set_limit_num(2);
    }
    event.proxy.OnGetCelebrationInfo(board);
    struct Listener : engine::Object {
        int seen = 0;
        void on(const engine::Any&) { ++seen; }
    } listener;
    Observer::getInstance().attach(ObserverCode::ACTIVITY_HOLIDAY_COPY_CELEBRATION_UPDATE, {&listener, &Listener::on},
                                   false);
    // Row 4 is neither configured nor on the board, and such a row answers locked.
    auto locks = [&] {
        std::vector<bool> out;
        for (int row = 1; row <= 4; ++row) out.push_back(event.utils.IsCelebrationRowLock(row));
        return out;
    };
    EXPECT_EQ(locks(), (std::vector<bool>{false, true, true, true}));
    P::MsgActivityHolidayCelebrationIndex bought;
    bought.set_row_index(1);
    bought.set_col_index(1);
    bought.set_limit_num(1);
    event.proxy.OnBuyCelebration(bought);
    EXPECT_EQ(listener.seen, 1);
    // One purchase in row 1 is enough to open row 2, although the row's other cell is untouched.
    EXPECT_EQ(locks(), (std::vector<bool>{false, false, true, true}));
    EXPECT_TRUE(event.utils.IsCelebrationBuyLimit(1, 1));
    // Row 1 exists but has no column 5. The observers are told all the same, and no cell is added
    // for it.
    bought.set_col_index(5);
    bought.set_limit_num(0);
    event.proxy.OnBuyCelebration(bought);
    EXPECT_EQ(listener.seen, 2) << "a cell the row lacks still redraws";
    EXPECT_EQ(event.utils.GetCelebrationInfo(1, 5), nullptr);
    // Row 9 is unknown as a whole, so the reply ends before the observers are told and the count
    // stays at 2.
    bought.set_row_index(9);
    event.proxy.OnBuyCelebration(bought);
    EXPECT_EQ(listener.seen, 2) << "a row the board lacks is ignored";
}

// The gold ladder and the boss fight act only on an inner result code of 1; an absent code reads 0.
TEST_F(HolidayCore, AGoldGiftOrBossReplyWithoutItsInnerSuccessChangesNothing) {
    for (HolidayEventId id : kBoth) {
        HolidayProxy& proxy = HolidayEvent::get(id).proxy;
        P::MsgActivityHolidayInfoResult info;
        info.set_sell_gift_by_gold("1");
        info.set_boss_hp_state("1001:4000");
        proxy.onInfoGet(info);
        P::MsgSellGiftByGoldResult gold;
        // No result code is set, so this list must be ignored until the code becomes 1 further
        // down.
        gold.set_sell_gift_by_gold("1|2");
        proxy.OnBuyHeiwuZhuanshiLibao(gold);
        P::MsgActivityHolidayChallengeBossResult fight;
        // Nothing left would mean a beaten boss, so the change would show at once if the reply
        // with code 2 were applied.
        fight.set_boss_remian_hp_permill(0);
        fight.set_result_code(2);
        proxy.ChallengeBossSuccCallBack(1001, fight);
        EXPECT_EQ(proxy.sell_gift_by_gold, "1");
        EXPECT_EQ(proxy.GetBossState(1001), (std::pair<bool, int32_t>{true, 4000}));
        gold.set_result_code(1);
        proxy.OnBuyHeiwuZhuanshiLibao(gold);
        EXPECT_EQ(proxy.sell_gift_by_gold, "1|2");
    }
}

// Both events are made afresh after starting over: no config, pick or round of the ended start shows, and the
// holder left behind hears nothing more.
TEST_F(HolidayCore, AStartOverMakesBothEventsAfresh) {
    HolidayProxy& copy = HolidayEvent::copy().proxy;
    copy.SetCustomSelect(5, "1:2:300", "5:10002:5");
    store(HolidayEventId::HOLIDAY, config({{Tab::LOGIN, 1}}));
    ASSERT_TRUE(HolidayEvent::holiday().config.CheckOpen(Tab::LOGIN));
    // A Ref tests false once its object has ended. After the start over the plain reference above
    // may no longer be read, so only its address is used.
    const engine::Ref<HolidayProxy> left(&copy);
    engine::startOver();
    // With the clock inside the login tab's window, the closed tab at the end can only come from
    // the emptied configuration.
    Tavrel::TimeUtil::onServerTime({kNow, 0, 0, 0});
    EXPECT_NE(&HolidayEvent::copy().proxy, &copy);
    EXPECT_FALSE(left) << "the ended start's holder still listens";
    EXPECT_FALSE(HolidayEvent::copy().proxy._custom_selects.contains(5));
    EXPECT_FALSE(HolidayEvent::holiday().config.CheckOpen(Tab::LOGIN));
}

TEST_F(HolidayCore, ACustomGiftIsBoughtOnlyWithBothPicks) {
    HolidayProxy& proxy = HolidayEvent::copy().proxy;
    EXPECT_FALSE(proxy.CustomGiftCanBuy(5));
    EXPECT_TRUE(proxy._custom_selects.contains(5)) << "asking stores an empty record";
    // The first pick alone is not enough. The saved picks are whole reward entries, and an empty
    // text stands for no pick.
    proxy.SetCustomSelect(5, "1:2:300", "");
    EXPECT_FALSE(proxy.CustomGiftCanBuy(5));
    proxy.SetCustomSelect(5, "1:2:300", "5:10002:5");
    EXPECT_TRUE(proxy.CustomGiftCanBuy(5));
    // The answer is a default message, not a null, so a caller tells an unknown gift by its id of
    // 0.
    EXPECT_EQ(proxy.GetCustomGiftConfig(9).id(), 0) << "an unknown gift answers an empty config";
}

// Requests against a loopback server.
class HolidayRequests : public HolidayCore {
  protected:
    // A member of the fixture, so it is up before SetUp runs and outlives TearDown. Its replies
    // and request log start afresh with each case.
    playertest::Server server;
};

TEST_F(HolidayRequests, ATransportFailureOfTheConfigIsRetriedQuietlyAndATruncatedReplyKeepsTheOldOne) {
    for (HolidayEventId id : kBoth) {
        toasts.clear();
        const std::string path = holidayVariant(id).path("get_config");
        auto good = config({{Tab::LOGIN, 1}});
        good.mutable_config_global()->set_activity_id(77);
        server.reply(path, good);
        // Counts finished requests across the whole sequence: 1 after the first reply, and 2 only
        // when the second request gets through at last.
        int done = 0;
        HolidayEvent::get(id).command.requestConfig([&done] { ++done; });
        playertest::settle();
        ASSERT_EQ(done, 1);
        // From here the second request meets a transport failure, then a truncated body, and only
        // then a reply it can use.
        server.fail(path);
        HolidayEvent::get(id).command.requestConfig([&done] { ++done; });
        playertest::settle();
        EXPECT_TRUE(toasts.empty()) << toasts.front();
        std::string body = replybytes::success(good);
        {
            // The server answers on its own thread, so its reply map is changed under its lock.
            // The inner block releases the lock before the frames run, or the next answer would
            // wait for it.
            std::lock_guard guard(server.lock);
            // The status is 200, but the last three bytes are cut off and the message cannot be
            // parsed. This must count as a failed attempt and not empty the stored configuration.
            server.replies[path] = {200, body.substr(0, body.size() - 3)};
        }
        // At 60 frames a second this runs one second past the retry wait, so the retry is due
        // within these frames.
        uitest::frames(static_cast<int>(60 * (Tavrel::transportRetryWait() + 1)));
        playertest::settle();
        EXPECT_EQ(HolidayEvent::get(id).config.activity_id, 77) << "the old configuration stays";
        // The new reply sets no activity id, so the change from 77 to 0 shows that it was stored.
        server.reply(path, config({{Tab::GIFT, 1}}));
        // The next retry may need more than one wait, so up to three are allowed, and the loop
        // stops as soon as the callback has run.
        for (int i = 0; i < 3 && done < 2; ++i) {
            uitest::frames(static_cast<int>(60 * (Tavrel::transportRetryWait() + 1)));
            playertest::settle();
        }
        EXPECT_EQ(done, 2) << "the retries keep the first call's callback and run it once";
        EXPECT_EQ(HolidayEvent::get(id).config.activity_id, 0);
        // The first request, the transport failure, the truncated reply and the final success make
        // four.
        EXPECT_GE(server.requests(path).size(), 4u);
    }
}

TEST_F(HolidayRequests, RefusedBeforeSendingAndFormsAsTheServerReadsThem) {
    for (HolidayEventId id : kBoth) {
        toasts.clear();
        HolidayEvent& event = HolidayEvent::get(id);
        // Two login days against a reward for day 3: the request is turned down on the client with
        // a toast.
        event.proxy.login_count = 2;
        event.command.requestGetLoginReward(3);
        // A saved lineup whose slots are all empty is refused. An empty list is different: it
        // means no saved lineup and falls back to the battle lineup.
        event.proxy.lst_challenge_boss_hid = {"", ""};
        event.command.RequestChallengeBoss(1001);
        // Offer 99 is not in the configuration, which gives the third toast. The toasts are
        // compared in the order of these three calls.
        event.command.RequestDropShopBuy(99, 1);
        playertest::settle();
        EXPECT_TRUE(server.requests(event.variant.path("get_login_reward")).empty());
        EXPECT_TRUE(server.requests(event.variant.path("challenge_boss")).empty());
        EXPECT_EQ(toasts, (std::vector<std::string>{Lang::get("ACTIVITY_HOLIDAY_LOGIN_NOT_ENOUGH"),
                                                    Lang::get("HERO_NOT_IN_BATTLE"), Lang::get("REJECT")}));
        event.command.requestExchangeGoodsRemind(4, false);
        event.proxy.lst_challenge_boss_hid = {"h1", "", "h3"};
        event.command.RequestChallengeBoss(1001);
        event.command.RequestSetCustomGift(1, "1:2:300", "", {});
        playertest::settle();
        auto fields = [&](const std::string& call) {
            auto seen = server.requests(call);
            return seen.empty() ? std::vector<std::pair<std::string, std::string>>{}
                                : playertest::form(seen.back().body);
        };
        auto remind = fields(event.variant.path("exchange_remind"));
        // The size is checked first, because the lines below index from the end of the form and
        // would otherwise run off a short one.
        ASSERT_GE(remind.size(), 2u);
        EXPECT_EQ(remind[remind.size() - 1], (std::pair<std::string, std::string>{"remind", "False"}));
        auto boss = fields(event.variant.path("challenge_boss"));
        ASSERT_GE(boss.size(), 2u);
        // The empty middle slot is sent as an empty entry, so "h3" keeps its third position.
        // Dropping it would move that hero to the second place.
        EXPECT_EQ(boss[boss.size() - 2], (std::pair<std::string, std::string>{"team", "h1||h3"}));
        auto custom = fields(event.variant.custom_set_selected);
        ASSERT_GE(custom.size(), 1u);
        // A pick not yet made is still sent, as a field with an empty value.
        EXPECT_EQ(custom.back(), (std::pair<std::string, std::string>{"second_selecting", ""}));
        EXPECT_EQ(event.proxy.GetCustomSelect(1).first_reward(), "1:2:300");
    }
}

// A pull at an event's drop-summon place while fewer rows than the tab shows are held asks for the ranking
// again, even right after another ranking request: here the tab shows 60 rows, a list holds at most 50.
TEST_F(HolidayRequests, ADropSummonShortOfTheShownRowsAsksForItsRankingAgainAtOnce) {
    auto& global = Tavrel::CommonGlobalConfig::Instance();
    // The two places differ, so each event's branch is taken on its own, and both are 7 or higher,
    // below which the summon listener returns without asking for anything.
    global.ACTIVITY_HOLIDAY_SUMMON_PLACE_BY_DROP = 21;
    global.ACTIVITY_HOLIDAY_SUMMON_PLACE_BY_DROP_COPY = 22;
    global.ACTIVITY_HOLIDAY_SUMMON_RANK_SHOW_COUNT = 60;
    global.RANK_TOP_SHOW_MAX = 50;
    const std::string ranking = "rank/outer/rank_zone_get_top_info";
    server.reply(SummonCommand::PATH_SUMMON, P::MsgSummonInfoResult{});
    for (HolidayEventId id : kBoth) {
        const HolidayVariant& variant = holidayVariant(id);
        P::MsgRankGetTopInfoResult full;
        full.set_rank_type(variant.rank_type);
        // Fills the ranking to its cap of 50, still fewer than the 60 rows shown. That difference
        // is what makes a pull ask again.
        for (int rank = 1; rank <= 50; ++rank)
            full.add_rank_infos()->add_rpt_zone_rank_info()->set_rank_zone_type(variant.rank_type);
        server.reply(ranking, full);
        // This request comes right before the pull, so the pull's own request gets through only
        // because it is forced as well.
        RankCommand::RequestRankZoneTopInfo(static_cast<RankType>(variant.rank_type), 50, 1, true);
        playertest::settle();
        const std::size_t asked = server.requests(ranking).size();
        ASSERT_EQ(RankProxy::getInstance().GetRankInfoCount(static_cast<RankType>(variant.rank_type)), 50);
        // The place is read through the variant's member pointer, so each event pulls at its own
        // place.
        SummonCommand::RequestSummon(global.*(variant.summon_place_by_drop), 1, 0, true, true, 0);
        playertest::settle();
        // Exactly one more request: a pull at the first event's place also scores for the copy's
        // record, but asks only for the first event's list.
        EXPECT_EQ(server.requests(ranking).size(), asked + 1) << variant.log_name;
    }
}

// Without a saved boss lineup the fight takes the battle lineup: the holiday front first, its copy in the
// roster's order.
TEST_F(HolidayRequests, ABossFightWithoutASavedLineupSendsTheBattleLineup) {
    P::MsgHeroInfoResult heroes;
    heroes.set_result_code(1);
    // Heroes 003, 004 and 001 stand at positions 1, 2 and 3, and 002 is not in battle. Roster
    // order and position order differ, so the two ways of building the team cannot be confused.
    for (auto [id, position] : {std::pair{"001", 3}, {"002", 0}, {"003", 1}, {"004", 2}}) {
        P::MsgHeroInfo hero = herotest::hero(id, 1000 + position);
        if (position) {
            hero.set_state(1);
            hero.set_position(position);
        }
        *heroes.add_hero_infos() = hero;
    }
    HeroProxy::getInstance().SyncHeros(&heroes, true);
    using herotest::hid;
    // Sorted by position the team is 003, 004, 001; in roster order it is 001, 003, 004. Hero 002
    // is in neither. The variant's boss_team_by_position decides which one is sent.
    const std::pair<HolidayEventId, std::string> cases[] = {
        {HolidayEventId::HOLIDAY, hid("003") + "|" + hid("004") + "|" + hid("001")},
        {HolidayEventId::COPY, hid("001") + "|" + hid("003") + "|" + hid("004")},
    };
    for (const auto& [id, team] : cases) {
        HolidayEvent& event = HolidayEvent::get(id);
        // An empty list, and not a list of empty slots, is what selects the battle lineup.
        event.proxy.lst_challenge_boss_hid.clear();
        event.command.RequestChallengeBoss(1001);
        playertest::settle();
        auto seen = server.requests(event.variant.path("challenge_boss"));
        ASSERT_EQ(seen.size(), 1u) << event.variant.log_name;
        auto fields = playertest::form(seen.back().body);
        EXPECT_EQ(fields[fields.size() - 2], (std::pair<std::string, std::string>{"team", team}))
            << event.variant.log_name;
    }
}

// The scene over the packed sample content.
class HolidaySceneTest : public herotest::HeroScreens {
  protected:
    void SetUp() override {
        HeroScreens::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for here
        // before going on.
        if (IsSkipped()) return;
        playertest::addLayouts({playertest::sourceDir() / "src/Game/Holiday/ui",
                                playertest::sourceDir() / "src/Game/Item/ui",
                                playertest::sourceDir() / "src/Game/Summon/ui"});
        Tavrel::TimeUtil::onServerTime({kNow, 0, 0, 0});
    }
    template <class Scene>
    Scene* open(int tab) {
        // The scene class decides the event, so a case names only the class it expects to get
        // back.
        openHolidayScene(std::is_same_v<Scene, ActivityHolidayUIScene> ? HolidayEventId::HOLIDAY : HolidayEventId::COPY,
                         tab);
        uitest::frames(3);
        return Tavrel::UIManager::instance().GetUI<Scene>();
    }

  public:
    // The tap and text helpers are protected in the base. These public versions let the function
    // templates outside the class use them.
    void tapKey(const Tavrel::UITemplate* screen, std::string_view key) { tap(screen, key); }
    std::string textOf(const Tavrel::UITemplate* screen, std::string_view key) { return text(screen, key); }

  protected:
    // Lists the tabs whose icon is active, in the order the scene built them, so a comparison
    // checks both visibility and order.
    static std::vector<Tab> shown(const auto* scene) {
        std::vector<Tab> tabs;
        for (const auto& [icon, panel] : scene->tabs())
            if (icon->tpl()->node()->activeSelf()) tabs.push_back(icon->tab);
        return tabs;
    }
};

TEST_F(HolidaySceneTest, TabsGoBySortIdATabWithoutItsRowGoesLastHiddenAndAHiddenAskFallsBack) {
    // Login has no row: it is built last and hidden. Gift 3, week 1, boss 2 are open.
    store(HolidayEventId::COPY, config({{Tab::GIFT, 3},
                                        {Tab::WEEK_GIFT, 1},
                                        {Tab::CHALLENGE_BOSS, 2},
                                        {Tab::SUMMON_EXCHANGE, 4},
                                        {Tab::CELEBRATION, 5},
                                        {Tab::DROP_SUMMON, 6},
                                        {Tab::GOODS_EXCHANGE, 7},
                                        {Tab::BLACK_FIVE_GIFT, 8}}));
    auto* scene = open<ActivityHolidayCopyUIScene>(-1);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->tabs().back().first->tab, Tab::LOGIN);
    // By sort id: week 1, boss 2, gift 3, goods exchange 7 and black five 8. Tabs 4, 5 and 6 have
    // rows too, but config leaves their switches off, so their icons stay hidden.
    EXPECT_EQ(shown(scene), (std::vector<Tab>{Tab::WEEK_GIFT, Tab::CHALLENGE_BOSS, Tab::GIFT, Tab::GOODS_EXCHANGE,
                                              Tab::BLACK_FIVE_GIFT}));
    ASSERT_NE(scene->shownPanel(), nullptr);
    EXPECT_EQ(scene->shownPanel()->tab(), Tab::WEEK_GIFT) << "-1 takes the open row of lowest sort id";
    scene->OpenPanel(static_cast<int>(Tab::LOGIN));
    EXPECT_EQ(scene->shownPanel()->tab(), Tab::WEEK_GIFT) << "a hidden tab falls back to the first shown icon";
    // At +150 every tab window has ended, but the event itself runs until +200. A scene already
    // showing therefore keeps icons whose tabs are closed.
    Tavrel::TimeUtil::onServerTime({kNow + 150, 0, 0, 0});
    scene->OpenPanel(-1);
    EXPECT_EQ(scene->shownPanel()->tab(), Tab::WEEK_GIFT) << "the icons shown stay until the scene shows again";
    open<ActivityHolidayUIScene>(-1);  // another scene over it, then back: the copy's scene shows again
    Tavrel::SceneManager::instance().popScene();
    uitest::frames(3);
    scene->OpenPanel(-1);
    EXPECT_TRUE(shown(scene).empty());
    EXPECT_EQ(scene->shownPanel(), nullptr) << "with no tab shown no panel shows";
}

TEST_F(HolidaySceneTest, ATabThatEndsWhileShownToastsAndClosesTheSceneOnce) {
    auto reply = config({{Tab::LOGIN, 1}, {Tab::GIFT, 2}});
    // Only the login tab ends at +5. The event goes on to +100, so it is the tab's end that closes
    // the scene.
    reply.mutable_arr_single_config(0)->set_end_time(kNow + 5);
    store(HolidayEventId::HOLIDAY, reply);
    store(HolidayEventId::COPY, config({{Tab::LOGIN, 1}}));
    ASSERT_NE(open<ActivityHolidayCopyUIScene>(0), nullptr);  // the page under it
    // Counted with the copy's scene already in place, so the holiday scene is the only one that
    // may go.
    const int before = Tavrel::SceneManager::instance().SceneCount();
    ASSERT_NE(open<ActivityHolidayUIScene>(0), nullptr);
    EXPECT_TRUE(holidaySceneOnTop(HolidayEventId::HOLIDAY));
    Tavrel::TimeUtil::onServerTime({kNow + 5, 0, 0, 0});
    // Three seconds of frames cover several ticks. A second toast or a second pop on a later tick
    // would show in the checks below.
    uitest::frames(60 * 3);
    EXPECT_EQ(toasts, (std::vector<std::string>{Lang::get("ACTIVITY_TIME_END")}));
    EXPECT_EQ(Tavrel::SceneManager::instance().SceneCount(), before) << "one scene popped, no more";
    EXPECT_EQ(Tavrel::SceneManager::instance().PeekSceneName(), "ActivityHolidayCopyUIScene");
    toasts.clear();
    // The holiday's scene is no longer on top, so an ended tab answers the zero time and neither
    // toasts nor pops the scene beneath.
    EXPECT_EQ(HolidayEvent::holiday().utils.CountDownText(Tab::LOGIN), HolidayUtils::TimeText(0));
    EXPECT_TRUE(toasts.empty()) << "off the top scene the end shows nothing more";
}

}  // namespace

namespace {

template <class Dialog>
void countSteps(HolidaySceneTest& test, HolidayEventId id) {
    // The lower bound for the count, which is why the steps down below stop at 1.
    Tavrel::CommonGlobalConfig::Instance().ARENA_SHOP_BUY_GOODS_MIN_COUNT = 1;
    google::protobuf::RepeatedPtrField<P::MsgCoreGoodsInfo> goods;
    auto* candy = goods.Add();
    candy->set_cfg_id(10005);
    candy->set_count(7);
    GoodsManager::getInstance().onGoodsList(goods);
    auto row = std::make_shared<P::MsgCfgActivityHolidayGoodsExchange>();
    row->set_cfg_id(1);
    row->set_count_max(5);
    // Type, goods id and count: 3 of goods 10005, the candy held above.
    row->set_goods_need("5:10005:3");
    row->set_reward("1:2:50");
    // The last argument is the number of exchanges already made, so 5 - 1 = 4 are left. The 7
    // candies pay for only 7 / 3 = 2, and the smaller number sets the bound.
    openHolidayExchange(id, row, 1);
    uitest::frames(3);
    auto* dialog = Tavrel::UIManager::instance().GetUI<Dialog>();
    ASSERT_NE(dialog, nullptr);
    // 7 held, 3 per exchange, 4 left: the count can reach 2 and no further.
    const char* steps[][2] = {{"Button_add", "2"},         {"Button_add", "2"},       {"Button_minus", "1"},
                              {"Button_minus", "1"},       {"btn_add_count_10", "2"}, {"btn_add_count_10", "2"},
                              {"btn_reduce_count_10", "1"}};
    // The count starts at 1. The first add reaches 2 and the second changes nothing; the button
    // for ten more is cut to 2 in the same way, and the one for ten fewer ends at 1 rather than
    // below.
    for (const auto& [key, count] : steps) {
        test.tapKey(dialog, key);
        EXPECT_EQ(test.textOf(dialog, "Text_buy_count"), count) << key;
    }
}

}  // namespace

TEST_F(HolidaySceneTest, TheExchangeCountStaysWithinTheGoodsHeldAndTheExchangesLeft) {
    countSteps<ExchangeHolidayUIDialog>(*this, HolidayEventId::HOLIDAY);
    countSteps<ExchangeHolidayCopyUIDialog>(*this, HolidayEventId::COPY);
}

namespace {

// Taps OK on an exchange the goods allow; answers the click sounds heard and whether the dialog is still shown.
template <class Dialog>
std::pair<int, bool> exchangeOnce(HolidaySceneTest& test, HolidayEventId id) {
    // Leaves the dialog open with a count of 1, an exchange that the goods can pay for.
    countSteps<Dialog>(test, id);
    auto* dialog = Tavrel::UIManager::instance().GetUI<Dialog>();
    // -1 matches no expected number of clicks, so an absent dialog or host fails the comparison
    // and does not pass as silence.
    if (!dialog) return {-1, false};
    auto* host = dynamic_cast<uitest::RecordingHost*>(&Tavrel::uiHost());
    if (!host) return {-1, false};
    // The count steps were taps as well, so their clicks are cleared before OK is pressed.
    host->sounds.clear();
    engine::Ref<Dialog> held(dialog);  // closing may end the dialog: a held Ref then tests false
    test.tapKey(dialog, "Button_ok");
    uitest::frames(2);
    return {static_cast<int>(std::count(host->sounds.begin(), host->sounds.end(), "btn_click")),
            held && held->node()->activeInHierarchy()};
}

}  // namespace

// The holiday's OK closes its dialog at once; its copy's closes it through the close button's own handler, whose
// click sound plays a second time.
TEST_F(HolidaySceneTest, OkSendsTheExchangeAndClosesTheDialog) {
    EXPECT_EQ(exchangeOnce<ExchangeHolidayUIDialog>(*this, HolidayEventId::HOLIDAY), (std::pair{1, false}));
    EXPECT_EQ(exchangeOnce<ExchangeHolidayCopyUIDialog>(*this, HolidayEventId::COPY), (std::pair{2, false}));
    // Although the copy's OK plays two clicks, each event sends its exchange only once.
    EXPECT_EQ(sent(holidayVariant(HolidayEventId::HOLIDAY).path("exchange")).size(), 1u);
    EXPECT_EQ(sent(holidayVariant(HolidayEventId::COPY).path("exchange")).size(), 1u);
}

namespace {

// The panel the event's scene shows now.
Tavrel::UITemplate* shownPanel(HolidayEventId id) {
    // Stays null when the event's scene is not open or shows no panel, so callers check before
    // using the result.
    HolidayTabPanel* panel = nullptr;
    if (id == HolidayEventId::HOLIDAY) {
        if (auto* scene = Tavrel::UIManager::instance().GetUI<ActivityHolidayUIScene>()) panel = scene->shownPanel();
    } else if (auto* scene = Tavrel::UIManager::instance().GetUI<ActivityHolidayCopyUIScene>()) {
        panel = scene->shownPanel();
    }
    return panel ? panel->tpl() : nullptr;
}

// The page under the scene, so that each open shows the scene anew.
struct HolidayCorePage : Tavrel::UIScene {};
// The name must equal the one that openOverAPage passes to addPlainPage, since the screen finds
// its layout by it.
const Tavrel::ScreenClass<HolidayCorePage> kCorePage{"Shot/HolidayCorePage"};

// The page goes in first, so a popScene at the end of a case leaves the plain page on top and the
// next open builds on a known state.
void openOverAPage(HolidayEventId id, Tab tab) {
    shotkit::addPlainPage("Shot/HolidayCorePage", engine::Color::rgba8(30, 26, 46));
    Tavrel::SceneManager::instance().pushScene<HolidayCorePage>();
    openHolidayScene(id, static_cast<int>(tab));
    uitest::frames(3);
}

// A tap on a pooled item cell that has no key of its own.
void tapCell(Game::UIThingSelectable* cell) {
    // Calls the cell's press and release handlers directly, as a tap by key needs a name that
    // pooled cells do not have.
    engine::PointerEventData e;
    e.pointerCurrent = cell->node();
    cell->onClickDown(e);
    cell->onClickUp(e);
    uitest::frames(1);
}

template <class Dialog>
void takeBackTheSecondPick(HolidayEventId id) {
    HolidayProxy& proxy = HolidayEvent::get(id).proxy;
    auto* gift = proxy.custom_gifts_config.add_gifts();
    gift->set_id(31);
    gift->set_first_rewards("1:1:100|1:2:10");
    gift->set_second_rewards("1:2:20|1:2:30");
    // The first slot is empty and the second holds a candidate from the list above. Taking the
    // second pick back leaves both empty, and the choice must then move to the first.
    proxy.SetCustomSelect(31, "", "1:2:20");
    // With 2 the dialog starts on the second slot, which the check of editingFirst below confirms
    // before anything is tapped.
    openHolidayCustomGift(id, 31, 2, {});
    uitest::frames(3);
    auto* dialog = Tavrel::UIManager::instance().GetUI<Dialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_FALSE(dialog->editingFirst());
    Game::UIThingSelectable* picked = nullptr;
    // The cell is found by its state, so the test does not depend on where the candidate stands in
    // the list.
    for (Game::UIThingSelectable* cell : dialog->candidates())
        if (cell->cur_state() == Game::UIThingSelectable::State::Selecting_Arrow) picked = cell;
    ASSERT_NE(picked, nullptr) << "the saved second pick shows picked";
    tapCell(picked);
    EXPECT_TRUE(dialog->selecting_second.empty());
    EXPECT_TRUE(dialog->editingFirst()) << holidayVariant(id).log_name << ": the empty first slot is chosen next";
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    uitest::frames(2);
    // The gift was written straight into the proxy's list, so it is taken out again by hand.
    proxy.custom_gifts_config.Clear();
}

}  // namespace

// Taking back a pick sends the choosing to the first empty slot, as a new pick does.
TEST_F(HolidaySceneTest, TakingBackAPickMovesTheChoiceToTheFirstEmptySlot) {
    takeBackTheSecondPick<CustomizeGiftUIDialog>(HolidayEventId::HOLIDAY);
    takeBackTheSecondPick<ActivityHolidayCopyCustomizeGiftUIDialog>(HolidayEventId::COPY);
}

// A sold-out day gift whose refresh time has passed asks for the state on the second's tick, not on every redraw:
// each state reply redraws the tab, so asking there would ask again at once, reply after reply. (One panel serves
// both events; the copy's gift panel keeps an asset name that the layouts of this kit are not found by.)
TEST_F(HolidaySceneTest, ASoldOutDayGiftPastItsRefreshAsksForTheStateOnTheTickOnly) {
    for (HolidayEventId id : {HolidayEventId::HOLIDAY}) {
        auto reply = config({{Tab::GIFT, 1}});
        auto* gift = reply.add_arr_config_gift();
        gift->set_gift_id(1);
        gift->set_buy_count(1);
        gift->set_gift_type(static_cast<int32_t>(ActivityHolidayGiftType::DAY_GIFT));
        gift->set_reward("1:2:5");
        store(id, reply);
        HolidayEvent& event = HolidayEvent::get(id);
        // One bought of one allowed makes the gift sold out, and the refresh time below is already
        // five seconds past. Both are needed before the panel asks for the state.
        event.proxy.dic__day_gift_id__buy_count.set(1, 1);
        event.proxy.next_refresh_day_gift_timestamp = kNow - 5;
        openOverAPage(id, Tab::GIFT);
        ASSERT_NE(shownPanel(id), nullptr);
        // Three redraws within three frames, far less than a second, so no tick falls between them
        // and any request would come from redrawing.
        for (int i = 0; i < 3; ++i) {
            Observer::getInstance().update(ObserverCode::ACTIVITY_HOLIDAY_INFO);
            uitest::frames(1);
        }
        EXPECT_EQ(sent(event.variant.path("get_info")).size(), 0u) << event.variant.log_name;
        // Seventy frames are a little over a second, enough for one tick.
        uitest::frames(70);
        EXPECT_GE(sent(event.variant.path("get_info")).size(), 1u) << event.variant.log_name << ": the tick asks";
        Tavrel::SceneManager::instance().popScene();
        uitest::frames(3);
        // The bought count and refresh time were set directly on the proxy, so they are put back
        // here.
        event.proxy.dic__day_gift_id__buy_count = {};
        event.proxy.next_refresh_day_gift_timestamp = 0;
    }
}

// The remind switch of an exchange row sends the switch and plays no click sound of its own.
TEST_F(HolidaySceneTest, TheRemindSwitchSendsTheSwitchSilently) {
    for (HolidayEventId id : kBoth) {
        auto reply = config({{Tab::GOODS_EXCHANGE, 1}});
        auto* row = reply.add_arr_config_goods_exchange();
        row->set_cfg_id(4);
        row->set_count_max(3);
        row->set_goods_need("5:10005:3");
        row->set_reward("1:2:50");
        store(id, reply);
        openOverAPage(id, Tab::GOODS_EXCHANGE);
        Tavrel::UITemplate* panel = shownPanel(id);
        ASSERT_NE(panel, nullptr);
        const auto toggles = panel->node()->getComponentsInChildren<engine::Toggle>();
        ASSERT_EQ(toggles.size(), 1u) << "the row's remind switch";
        engine::Toggle* toggle = toggles.front();
        auto* host = dynamic_cast<uitest::RecordingHost*>(&Tavrel::uiHost());
        ASSERT_NE(host, nullptr);
        host->sounds.clear();
        // Changes the value without a pointer press, so a click heard here would have to come from
        // the switch's own handler.
        toggle->setIsOn(!toggle->isOn());
        uitest::frames(1);
        EXPECT_EQ(std::count(host->sounds.begin(), host->sounds.end(), "btn_click"), 0) << holidayVariant(id).log_name;
        auto seen = sent(holidayVariant(id).path("exchange_remind"));
        ASSERT_EQ(seen.size(), 1u) << holidayVariant(id).log_name;
        // The request names the exchange row by its configuration id, 4.
        EXPECT_EQ(seen.back()["cfg_id"], "4");
        Tavrel::SceneManager::instance().popScene();
        uitest::frames(3);
    }
}

// The exchange tab's two stock icons show their goods' pictures inside the quality's frame: the frame is a picture
// with a clear middle, tinted, and not a tinted box laid over the goods.
TEST_F(HolidaySceneTest, TheExchangeStockIconsFrameTheirGoodsRatherThanCoverThem) {
    for (HolidayEventId id : kBoth) {
        auto reply = config({{Tab::GOODS_EXCHANGE, 1}});
        // The two stock icons take their goods from the event's global settings, so both ids must
        // be set or there would be no picture to check.
        reply.mutable_config_global()->set_goods_candy_id(10005);
        reply.mutable_config_global()->set_goods_pumpkin_id(10006);
        store(id, reply);
        openOverAPage(id, Tab::GOODS_EXCHANGE);
        Tavrel::UITemplate* panel = shownPanel(id);
        ASSERT_NE(panel, nullptr);
        for (const char* key : {"IconGoodsUITpl_candy", "IconGoodsUITpl_pumpkin"}) {
            SCOPED_TRACE(key);
            engine::Node* icon = panel->node()->findDeep(key);
            ASSERT_NE(icon, nullptr);
            engine::Node* picture = icon->findDeep("Image_icon");
            engine::Node* frame = icon->findDeep("Image_quality_frm");
            ASSERT_TRUE(picture && frame);
            auto goods = picture->getComponent<engine::Image>();
            auto tint = frame->getComponent<engine::Image>();
            ASSERT_TRUE(goods && tint);
            EXPECT_TRUE(goods->sprite());
            EXPECT_GT(tint->color().a, 0.5f) << "the quality shows";
            // A tint alone does not prove a frame: an image without a sprite is drawn as a filled
            // box. Both the colour's alpha and the sprite are therefore checked.
            EXPECT_TRUE(tint->sprite()) << "a bare tinted box would hide the goods";
        }
        Tavrel::SceneManager::instance().popScene();
        uitest::frames(3);
    }
}

// A custom gift's row shows its three cells side by side in its reward strip, none over another.
TEST_F(HolidaySceneTest, ACustomGiftsThreeCellsStandSideBySide) {
    auto reply = config({{Tab::GIFT, 1}});
    auto* gift = reply.add_arr_config_gift();
    gift->set_gift_id(3);
    gift->set_buy_count(2);
    gift->set_gift_type(static_cast<int32_t>(ActivityHolidayGiftType::CYCLE_GIFT));
    // Links the row to the custom gift with id 1 below. The row itself has no reward; its cells
    // come from that gift.
    gift->set_gift_config_id(1);
    store(HolidayEventId::HOLIDAY, reply);
    HolidayProxy& proxy = HolidayEvent::holiday().proxy;
    auto* custom = proxy.custom_gifts_config.add_gifts();
    custom->set_id(1);
    custom->set_first_rewards("1:2:300|5:10002:5");
    custom->set_second_rewards("1:2:200");
    custom->set_vip_rewards("5:10004:1");
    // Only the first slot is picked. The second is left empty and still has to take up a cell,
    // beside the one for the VIP reward.
    proxy.SetCustomSelect(1, "1:2:300", "");
    openOverAPage(HolidayEventId::HOLIDAY, Tab::GIFT);
    Tavrel::UITemplate* panel = shownPanel(HolidayEventId::HOLIDAY);
    ASSERT_NE(panel, nullptr);
    std::vector<float> xs;
    for (auto* cell : panel->node()->getComponentsInChildren<Game::UIThingSelectable>())
        xs.push_back(cell->node()->anchoredPosition().x);
    // Checked before the positions are compared, as a cell that is not built would leave the
    // indexes below out of range.
    ASSERT_EQ(xs.size(), 3u);
    // Strictly rising positions: cells stacked on one spot would have equal values and fail.
    EXPECT_LT(xs[0], xs[1]);
    EXPECT_LT(xs[1], xs[2]);
    Tavrel::SceneManager::instance().popScene();
    uitest::frames(3);
    proxy.custom_gifts_config.Clear();
}
