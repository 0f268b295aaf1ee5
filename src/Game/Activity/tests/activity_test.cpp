// Template activities and link activities: the login chains (including refused calls), the red-dot rule with
// its tier order, the open windows and the promotions' show times.

#include <algorithm>

#include "ActivityKit.h"
#include "Game/Activity/ActivityControll.h"
#include "Game/Activity/LinkActivityProxy.h"
#include "Game/Player/User.h"
#include "engine/core/Clock.h"
#include "framework/core/LocalData.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/tests/UITestKit.h"
#include "framework/ui/text/Prompt.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKManager.h"

using namespace activitytest;
using ProtoMessage::MsgActivityTplConfigResult;
using ProtoMessage::MsgActivityTplInfoResult;

namespace {

// Builds a configuration reply with a single CHARGE activity of id 5, the id the cases ask about
// later. Each pair is a tier's cfg id and the charge it needs, so {1, 100} is tier 1 reached at
// 100.
MsgActivityTplConfigResult chargeActivity(std::vector<std::pair<int, int>> tiers, int open = 0, int end = 0) {
    MsgActivityTplConfigResult config;
    // The mutable accessor creates the window message even when both bounds are 0, so a case that
    // needs the window absent has to clear the field itself.
    config.mutable_config_global()->set_open_time(open);
    config.mutable_config_global()->set_end_time(end);
    auto* activity = config.add_config_activity();
    activity->set_activity_id(5);
    activity->set_activity_type(static_cast<int>(ActivityTplType::CHARGE));
    for (auto [id, need] : tiers) {
        auto* tier = config.add_config_charge();
        tier->set_cfg_id(id);
        tier->set_charge_need(need);
    }
    return config;
}

// The player's side of the same activity: the total charged, and the cfg ids of the tiers already
// received. progress(60, {1}) is a player who charged 60 and took tier 1.
MsgActivityTplInfoResult progress(int charged, std::vector<int> received) {
    MsgActivityTplInfoResult info;
    info.set_charge_count(charged);
    for (int id : received) info.add_charge_task_get(id);
    return info;
}

using ActivityLogin = ActivityKit;

TEST_F(ActivityLogin, ConfigThenFirstChargeAndProgressRunTheContinuationOnce) {
    ProtoMessage::MsgActivityFirstChargeBackResult back;
    back.set_last_back_time(9);
    answer("lobby/out/activity_tpl_get_config", success(chargeActivity({{1, 100}})));
    answer("lobby/out/activity_first_charge_back_get_info", success(back));
    answer("lobby/out/activity_tpl_get_info", success(progress(150, {})));
    // The continuation holds this local by reference while the controller is a singleton that
    // outlives the case, so the calls are settled before the case returns.
    int runs = 0;
    auto& activities = ActivityControll::Instance();
    activities.Initialize([&runs] { ++runs; });
    settle();
    EXPECT_EQ(runs, 1);
    auto sent = paths();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], "lobby/out/activity_tpl_get_config");
    std::sort(sent.begin() + 1, sent.end());  // the two follow-ups travel side by side
    EXPECT_EQ(sent[1], "lobby/out/activity_first_charge_back_get_info");
    EXPECT_EQ(sent[2], "lobby/out/activity_tpl_get_info");
    EXPECT_TRUE(activities.CheckFirstAchieve());
    // 150 charged covers tier 1's need of 100, and the received list is empty, so its reward is
    // waiting.
    EXPECT_TRUE(activities.CheckHaveReward(ActivityTplType::CHARGE, 5));
    activities.RequestActivityFirstChargeBack();
    settle();
    EXPECT_EQ(runs, 1) << "a later first-charge reply does not continue the login again";
}

TEST_F(ActivityLogin, ARefusedConfigStillContinuesTheLoginOnce) {
    answer("lobby/out/activity_tpl_get_config", refusal(17));
    // The holder lives on from the cases before: a refusal leaves its window as it was (none at a first login).
    auto window = [] {
        // Comparing the serialized bytes covers every field of the window at once. A message with
        // no field set serializes to an empty string, so the word "none" keeps an absent window
        // apart from an empty one.
        const auto& config = ActivityControll::Instance().GetActivityTplGlobalConfig();
        return config ? config->SerializeAsString() : std::string("none");
    };
    const std::string before = window();
    int runs = 0;
    ActivityControll::Instance().Initialize([&runs] { ++runs; });
    settle();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(window(), before);
    EXPECT_EQ(host.toasts.size(), 1u) << "the common handling still shows the refusal";
}

TEST_F(ActivityLogin, AConfigWithoutItsWindowLeavesTheWindowAbsent) {
    // The kit sets its clock at 1.8e9, which lies between 0 and 2.0e9. The closed result at the
    // end therefore comes from the missing window and not from a bound that has passed.
    MsgActivityTplConfigResult windowless = chargeActivity({{1, 100}}, 0, 2'000'000'000);
    answer("lobby/out/activity_tpl_get_config", success(windowless));
    ActivityControll::Instance().Initialize([] {});
    settle();
    ASSERT_TRUE(ActivityControll::Instance().GetActivityTplGlobalConfig());
    windowless.clear_config_global();
    answer("lobby/out/activity_tpl_get_config", success(windowless));
    Observer::getInstance().update(ObserverCode::DAY_CHANGE);  // asks for the configuration again
    settle();
    EXPECT_FALSE(ActivityControll::Instance().GetActivityTplGlobalConfig());
    EXPECT_FALSE(ActivityControll::Instance().CheckActivityIsOpen());
}

TEST_F(ActivityLogin, ARefusedFirstChargeRequestStillContinuesTheLoginOnce) {
    // The configuration has to succeed here, because the first-charge request follows from its
    // reply. The progress request has no answer of its own and gets the kit's default body.
    answer("lobby/out/activity_tpl_get_config", success(chargeActivity({})));
    answer("lobby/out/activity_first_charge_back_get_info", refusal(17));
    int runs = 0;
    ActivityControll::Instance().Initialize([&runs] { ++runs; });
    settle();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(ActivityControll::Instance().CheckActivityFirstChargeBackTimeOpen());
}

TEST_F(ActivityLogin, AProductListAlsoAsksTheRebateAndARefusedListIsShown) {
    answer("lobby/out/charge_get_products", refusal(17));
    ChargeManager::getInstance().requestAllProductInfo();
    settle();
    auto sent = paths();
    // Sorted because the case checks which two requests are sent, not their order.
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, (std::vector<std::string>{"lobby/out/activity_first_charge_back_get_info",
                                              "lobby/out/charge_get_products"}));
    EXPECT_EQ(host.toasts.size(), 1u) << "the common handling shows the refusal";
}

// A configuration reply asks for the rebate and the progress: the loopback server answers them.
using ActivityRedDot = ActivityKit;
using ActivityWindows = ActivityKit;

TEST_F(ActivityRedDot, OnlyTheFirstTierInDisplayOrderDecides) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> tiers;
        // nullopt means that no progress reply is delivered at all, which differs from a reply
        // with a charge of 0.
        std::optional<MsgActivityTplInfoResult> info;
        bool red;
        // The cfg id expected at the head of the display order; 0 marks the case without tiers,
        // where front() on an empty list would be undefined and is skipped.
        int first;
    } cases[] = {
        {"tier 1 unreachable hides a reachable tier 2", {{1, 100}, {2, 50}}, progress(60, {}), false, 1},
        {"tier 1 received: tier 2 leads", {{1, 100}, {2, 50}}, progress(60, {1}), true, 2},
        {"all received", {{1, 100}, {2, 50}}, progress(160, {1, 2}), false, 1},
        {"no progress yet", {{2, 0}, {1, 0}}, std::nullopt, false, 1},
        {"no tiers", {}, progress(60, {}), false, 0},
    };
    // With 60 charged, tier 1 (needs 100) leads and is not reached, so there is no dot although
    // tier 2 (needs 50) is. Once tier 1 is received it drops behind tier 2, and 60 covers 50. When
    // both are received the order is by id again. The "no progress yet" tiers need 0 and are given
    // in reverse, so the missing reply alone keeps the dot off, and tier 1 must still be sorted to
    // the front.
    for (const auto& c : cases) {
        // A fresh holder for each row instead of the singleton, so no tiers or progress carry over
        // from the row before.
        ActivityControll holder;
        holder._OnGetActivityTplConfig(chargeActivity(c.tiers));
        if (c.info) holder._OnGetActivityTplInfo(*c.info);
        EXPECT_EQ(holder.CheckHaveReward(ActivityTplType::CHARGE, 5), c.red) << c.what;
        const auto& order = holder.GetActivityTplChargeConfig();
        if (c.first) EXPECT_EQ(order.front().cfg_id(), c.first) << c.what;
        // Activity 5 is configured as CHARGE, so asking for the same id under another type must
        // find nothing.
        EXPECT_FALSE(holder.CheckHaveReward(ActivityTplType::COST, 5)) << c.what;
    }
}

TEST_F(ActivityWindows, BothBoundsAreInclusive) {
    // The clock stands still, so that a second cannot turn between reading now and asking the windows.
    engine::Clock::instance().useSteps(1.0 / 60, 1.7e9);
    std::int32_t now = Tavrel::TimeUtil::now();
    struct Case {
        int open, end;
        bool isOpen;
    } windows[] = {{now - 10, now, true}, {now - 10, now - 1, false}, {now + 1, now + 10, false}};
    for (const auto& w : windows) {
        ActivityControll holder;
        holder._OnGetActivityTplConfig(chargeActivity({}, w.open, w.end));
        // The message prints the bounds as offsets from now, so a failing first row reads
        // "-10..0".
        EXPECT_EQ(holder.CheckActivityIsOpen(), w.isOpen) << w.open - now << ".." << w.end - now;
    }
    // The rebate window runs from now - 100 to now + 100, and last is the time of the player's
    // latest rebate. One at now - 99 falls inside the window and spends the offer. One at the
    // opening second itself, or at now + 101 past the end, leaves it open, as does 0.
    struct Back {
        int last;
        bool open;
    } backs[] = {{0, true}, {now - 100, true}, {now - 99, false}, {now + 101, true}};
    for (const auto& b : backs) {
        ActivityControll holder;
        ProtoMessage::MsgActivityFirstChargeBackResult reply;
        reply.mutable_config()->set_open_time(now - 100);
        reply.mutable_config()->set_end_time(now + 100);
        reply.set_last_back_time(b.last);
        holder._RequestActivityFirstChargeBack(reply);
        EXPECT_EQ(holder.CheckActivityFirstChargeBackOpen(), b.open) << b.last - now;
    }
}

// A gift bought from its own screen is a top-up the rebate counts: once it is delivered the rebate's state is asked
// again, so that the lobby's entry goes with the offer it spent; a purchase while no rebate is offered asks nothing.
TEST_F(ActivityLogin, ADeliveredGiftAsksTheRebateAgainWhileItIsOffered) {
    engine::Clock::instance().useSteps(1.0 / 60, 1.7e9);
    const std::int32_t now = Tavrel::TimeUtil::now();
    // The product list ties the two names of the gift together: the purchase below is started with
    // cfg id 21, while its delivery is reported with the product id "pack_week_2".
    ProtoMessage::MsgChargeProductInfoResult products;
    auto* gift = products.add_products();
    gift->set_cfg_id(21);
    gift->set_product_type(2);
    gift->set_product_id("pack_week_2");
    ChargeManager::getInstance()._onAllProductInfo(products);
    Tavrel::LocalData::getInstance().setString(GameSDKManager::AgeMarkerKey(), "already_do");
    // The window reaches 100 seconds to either side of a now read once. Frames move the clock by
    // 1/60 second each, so the few that settle runs do not leave it.
    auto rebate = [now](int last) {
        ProtoMessage::MsgActivityFirstChargeBackResult state;
        state.mutable_config()->set_open_time(now - 100);
        state.mutable_config()->set_end_time(now + 100);
        state.set_last_back_time(last);
        return state;
    };
    auto& activities = ActivityControll::Instance();
    // The server's answer already carries a rebate at now, inside the window. In the first row the
    // offer starts open, and it is the reply to the request after delivery that closes it.
    answer("lobby/out/activity_first_charge_back_get_info", success(rebate(now)));
    const std::string order = R"({"order":"A1"})";
    // The body is the result code 1, then the length of the JSON text (14 bytes, a single varint
    // byte), then the text itself.
    answer("lobby/out/pelmsdk/get_order", varint(1) + varint(order.size()) + order);
    struct Case {
        int last;  // the rebate's state before the purchase
        bool asks;
    } cases[] = {{0, true}, {now - 50, false}};
    for (const Case& c : cases) {
        activities._RequestActivityFirstChargeBack(rebate(c.last));
        GameSDKManager::getInstance().Purchase(21, {});
        settle();
        // Counted after the purchase has settled, so its order request is left out and the
        // comparison below sees just what the delivery sent.
        const size_t before = paths().size();
        GameSDKManager::getInstance().OnPurchaseSuccess("", "pack_week_2");
        settle();
        std::vector<std::string> sent = paths();
        sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(before));
        EXPECT_EQ(sent, c.asks ? std::vector<std::string>{"lobby/out/activity_first_charge_back_get_info"}
                               : std::vector<std::string>{})
            << c.last;
        EXPECT_FALSE(activities.CheckActivityFirstChargeBackOpen()) << "the lobby's rebate entry goes";
    }
    // Local data is shared with the cases that follow, so the marker is replaced here. The EXPECT
    // checks above do not return on failure, so this line is still reached.
    Tavrel::LocalData::getInstance().setString(GameSDKManager::AgeMarkerKey(), "");
}

using LinkLogin = ActivityKit;

TEST_F(LinkLogin, ConfigThenSummonContinuesOnceAndKeepsDaysOnlyWhileRunning) {
    ProtoMessage::MsgLinkActivityLoginConfig config;
    config.mutable_info()->set_state(0);
    // One day is sent along with state 0, so an empty list afterwards shows that the state dropped
    // it and not that the reply had none.
    config.add_configs()->set_day(1);
    answer("lobby/out/link_activity_login_get_config", success(config));
    ProtoMessage::MsgLinkActivitySummonInfo summon;
    summon.set_state(1);
    // The start lies 5 seconds further back than the promotion's show time, which leaves -5
    // seconds. GetShowTime returns 0 for it while the time field keeps the negative value, and
    // frames run meanwhile can only lower it, hence the "at most" check below.
    summon.set_starttime(Tavrel::TimeUtil::now() - LinkActivityProxy::kSummonShowSeconds - 5);
    answer("lobby/out/link_activity_summon_get_info", success(summon));
    int runs = 0;
    auto& link = LinkActivityProxy::getInstance();
    link.Initialize([&runs] { ++runs; });
    settle();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(link.loginconfigs.empty()) << "state 0 keeps no days";
    EXPECT_EQ(link.GetShowTime(LinkActivityProxy::LinkActivityType::ACTIVITY_LOGIN), 0);
    EXPECT_EQ(link.GetShowTime(LinkActivityProxy::LinkActivityType::ACTIVITY_SUMMON), 0);
    EXPECT_LE(link.time, -5) << "the unclamped time is kept";
    // -1 stands for an id that has not been set, which keeps it apart from a stored 0. The proxy
    // is a singleton, so this holds as long as no earlier case sets id 3.
    EXPECT_EQ(link.GetSuiPian(3), -1);
    link.SetSuiPian(3, 0);
    EXPECT_EQ(link.GetSuiPian(3), 0);
}

TEST_F(LinkLogin, ARefusedConfigContinuesAtOnceWithoutTheSummonRequest) {
    answer("lobby/out/link_activity_login_get_config", refusal(17));
    uitest::setUp({});
    uitest::addPromptTemplates();
    std::vector<std::string> prompted;
    // The refusal may appear as a host toast or as a prompt, so both are collected and their sum
    // is checked.
    Prompt::observeToasts([&prompted](const std::string& text) { prompted.push_back(text); });
    int runs = 0;
    LinkActivityProxy::getInstance().Initialize([&runs] { ++runs; });
    settle();
    // The observer refers to the local vector and has to be removed before that goes out of scope.
    Prompt::observeToasts({});
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(paths(), std::vector<std::string>{"lobby/out/link_activity_login_get_config"});
    EXPECT_EQ(host.toasts.size() + prompted.size(), 1u) << "the refusal's text shows once";
}

TEST_F(LinkLogin, ARefusedSummonAfterTheConfigContinuesOnce) {
    answer("lobby/out/link_activity_summon_get_info", refusal(17));
    int runs = 0;
    LinkActivityProxy::getInstance().Initialize([&runs] { ++runs; });
    settle();
    EXPECT_EQ(runs, 1);
    // The summon answer is still the refusal, so this checks that a second failed request, made
    // outside the login, does not run the continuation again.
    LinkActivityProxy::getInstance().RequsetGetSummonInfo();
    settle();
    EXPECT_EQ(runs, 1);
}

TEST_F(LinkLogin, SignInClaimsOnlyAnUnclaimedDay) {
    auto& link = LinkActivityProxy::getInstance();
    ProtoMessage::MsgUserLinkActivityLoginInfo info;
    // Reward day 3 equals log-in day 3, so nothing is left to claim and no request may go out.
    // With reward day 2 below, day 3 is open and one claim is sent.
    info.set_loginday(3);
    info.set_rewardday(3);
    link._OnGetLoginInfo(info);
    link.SignInLogin();
    settle();
    EXPECT_TRUE(paths().empty());
    info.set_rewardday(2);
    link._OnGetLoginInfo(info);
    link.SignInLogin();
    settle();
    // The recorded paths add up over the whole case, so a single entry here also confirms that the
    // first attempt sent nothing.
    EXPECT_EQ(paths(), std::vector<std::string>{"lobby/out/link_activity_login_get_reward"});
}

}  // namespace
