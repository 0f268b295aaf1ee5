// The hot activities: open windows and their order, bought counts, wish levels, the red-dot rules over the task
// store, the requests with their forms and what refusals and unreadable replies leave, and the reply bytes.

#include <algorithm>

#include "ActivityKit.h"
#include "Game/Activity/HotActivityProxy.h"
#include "Game/Activity/ui/HotActivityPanels.h"
#include "Game/Activity/ui/UnlockAdvancedWishUIDialog.h"
#include "Game/Player/User.h"
#include "Game/Task/TaskProxy.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/tests/ShotKit.h"

using namespace activitytest;
using ProtoMessage::MsgActivityHotConfigResult;
using ProtoMessage::MsgActivityHotInfoResult;
using ServerShared::TaskState;

namespace {

HotActivityConfigManager& configs() { return HotActivityConfigManager::getInstance(); }
HotActivityProxy& proxy() { return HotActivityProxy::getInstance(); }
int now() { return Tavrel::TimeUtil::now(); }

// Start and end are absolute times in the same seconds as now(), so tests write windows as offsets
// from it. The open flag is separate from the window: a row can lie inside its window and still be
// closed.
void addTime(MsgActivityHotConfigResult& config, int cfg_id, ActivityHotId id, int start, int end, bool open = true) {
    auto* time = config.add_config_time();
    time->set_cfg_id(cfg_id);
    time->set_activity_id(static_cast<int>(id));
    time->set_is_open(open);
    time->set_start_time(start);
    time->set_end_time(end);
}

// Type and reward are the same for every task made here. What tests vary is the owning instance
// (cfg_id), the condition whose counter is compared, the value that counter must reach, and
// whether the task is the daily one.
void addTask(MsgActivityHotConfigResult& config, int cfg_id, int task_id, int condition, int value,
             bool daily = false) {
    auto* task = config.add_config_task();
    task->set_task_id(task_id);
    task->set_task_type(31);
    task->set_activity_cfg_id(cfg_id);
    task->set_task_condition(condition);
    task->set_task_value(value);
    task->set_is_daily(daily);
    task->set_reward("1:2:10");
}

// Levels are numbered from 1 in the order the scores are given: {100, 200, 300} makes level 1 at
// 100, level 2 at 200 and level 3 at 300. Scores must therefore be passed in rising order for the
// levels to make sense.
void addLevels(MsgActivityHotConfigResult& config, int cfg_id, std::initializer_list<int> scores) {
    int level = 0;
    for (int score : scores) {
        auto* row = config.add_config_wish_reward();
        row->set_activity_cfg_id(cfg_id);
        row->set_level(++level);
        row->set_score(score);
    }
}

// The activity id is fixed at 301, the number under which the tests later find the row as
// ActivityHotId::WISH_GEM. The defaults describe a player who has claimed nothing and has not
// unlocked the advanced track.
ProtoMessage::MsgActivityHotWishScoreInfo score(int value, int normal = 0, bool unlocked = false, int advanced = 0) {
    ProtoMessage::MsgActivityHotWishScoreInfo info;
    info.set_activity_id(301);
    info.set_score(value);
    info.set_get_reward_level_normal(normal);
    info.set_is_unlock(unlocked);
    info.set_get_reward_level_unlock(advanced);
    return info;
}

MsgActivityHotInfoResult infoOf(std::initializer_list<ProtoMessage::MsgActivityHotWishScoreInfo> rows) {
    MsgActivityHotInfoResult info;
    for (const auto& row : rows) *info.add_wish_score_infos() = row;
    return info;
}

// The configuration manager and the proxies are singletons, so each test puts in the configuration
// or replies it depends on instead of counting on an empty start.
class Hot : public ActivityKit {
  protected:
    void SetUp() override {
        ActivityKit::SetUp();
        // The server counts as 30 days old and the required age is 0, so server age hides nothing
        // unless a test changes these two values.
        User::entry_open_time = now() - 30 * 86400;
        Tavrel::CommonGlobalConfig::Instance().ACTIVITY_HOT_OPEN_TIME = 0;
    }
    // Plays the two server messages the red-dot rules read into the task store. Counters are
    // {condition, total, today}; states are {task id, state}. For example {1001, 2, 1} means
    // condition 1001 was met twice in all and once today.
    void tasks(std::initializer_list<std::tuple<int, long, long>> counters,
               std::initializer_list<std::pair<int, TaskState>> states) {
        ProtoMessage::MsgTaskInfoResult infos;
        for (auto [id, state] : states) {
            auto* info = infos.add_task_infos();
            info->set_task_id(id);
            info->set_state(static_cast<int>(state));
        }
        ProtoMessage::MsgTaskConditionResult values;
        for (auto [type, all, today] : counters) {
            auto* c = values.add_task_conditions();
            c->set_type(type);
            c->set_value_all(all);
            c->set_value_today(today);
        }
        // Both handlers are called directly, without a request, so the store holds the new states
        // and counters as soon as tasks() returns.
        TaskProxy::getInstance().onTaskInfoResult(infos);
        TaskProxy::getInstance().onTaskConditionChange(values);
    }
};

// Covers each way an instance can fail to be open: ended, not started, on either edge of the
// window, switched off, or of a kind that is not a real activity.
TEST_F(Hot, InstancesAreOpenStrictlyInsideTheirWindowAndListedInArrivalOrder) {
    MsgActivityHotConfigResult config;
    addTime(config, 1, ActivityHotId::WISH_GEM, now() - 10, now() - 1);  // ended a second ago
    addTime(config, 2, ActivityHotId::CHARGE_ALL, now() - 10, now() + 10);
    addTime(config, 3, ActivityHotId::WISH_GEM, now() - 10, now() + 10);
    addTime(config, 4, ActivityHotId::WISH_GEM, now() - 5, now() + 5);
    addTime(config, 5, ActivityHotId::SHOP, now(), now() + 10);       // starts now: not yet
    addTime(config, 6, ActivityHotId::COST_KEEP, now() - 10, now());  // ends now: no longer
    addTime(config, 7, ActivityHotId::COST_ALL, now() - 10, now() + 10, false);
    addTime(config, 8, ActivityHotId::NONE, now() - 10, now() + 10);
    addTime(config, 9, static_cast<ActivityHotId>(999), now() - 10, now() + 10);
    configs().unpackConfigs(config);
    // Instances are grouped by kind, and kinds stand in the order they first arrived. WISH_GEM
    // came first through instance 1, which has ended but still fixes the kind's place, so 3 and 4
    // come before 2 although 2 arrived earlier than both.
    std::vector<int> listed;
    for (const auto& time : configs().GetAllActiveHotActivityList()) listed.push_back(time.cfg_id());
    EXPECT_EQ(listed, (std::vector<int>{3, 4, 2})) << "kinds in the order they first came, both wish instances";
    ASSERT_NE(configs().GetActivityOpenTimeConfig(ActivityHotId::WISH_GEM), nullptr);
    // With two wish instances running, the lookup by kind gives the first running one in arrival
    // order: 1 is skipped as ended, then 3 is taken before 4.
    EXPECT_EQ(configs().GetActivityOpenTimeConfig(ActivityHotId::WISH_GEM)->cfg_id(), 3);
    for (auto closed : {ActivityHotId::SHOP, ActivityHotId::COST_KEEP, ActivityHotId::COST_ALL, ActivityHotId::NONE,
                        static_cast<ActivityHotId>(999)})
        EXPECT_EQ(configs().GetActivityOpenTimeConfig(closed), nullptr) << static_cast<int>(closed);
}

// The server's age is checked in the lookup by kind but not in the full list, so code that needs
// the age rule must go through GetActivityOpenTimeConfig.
TEST_F(Hot, AYoungServerHidesTheRunningInstanceButStillListsIt) {
    MsgActivityHotConfigResult config;
    addTime(config, 1, ActivityHotId::CHARGE_ONCE, now() - 10, now() + 10);
    configs().unpackConfigs(config);
    Tavrel::CommonGlobalConfig::Instance().ACTIVITY_HOT_OPEN_TIME = 3600;
    // The age limit is inclusive: at exactly 3600 seconds the activity is shown, and at 3599, one
    // second short, it is hidden.
    User::entry_open_time = now() - 3600;
    EXPECT_NE(configs().GetActivityOpenTimeConfig(ActivityHotId::CHARGE_ONCE), nullptr);
    User::entry_open_time = now() - 3599;
    EXPECT_EQ(configs().GetActivityOpenTimeConfig(ActivityHotId::CHARGE_ONCE), nullptr);
    EXPECT_EQ(configs().GetAllActiveHotActivityList().size(), 1u);
}

TEST_F(Hot, ASecondReplyReplacesEverything) {
    MsgActivityHotConfigResult first;
    addTime(first, 6, ActivityHotId::SHOP, now() - 10, now() + 10);
    // One shop row is enough for GetLstShopConfig(6) to return a list, which makes the later null
    // a proof that the row was dropped and not that it was missing from the start.
    first.add_config_shop()->set_activity_cfg_id(6);
    configs().unpackConfigs(first);
    ASSERT_NE(configs().GetLstShopConfig(6), nullptr);
    // An empty reply is still a full replacement: nothing is merged, so both the shop rows and the
    // time windows of the first reply are gone.
    configs().unpackConfigs(MsgActivityHotConfigResult{});
    EXPECT_EQ(configs().GetLstShopConfig(6), nullptr);
    EXPECT_TRUE(configs().GetAllActiveHotActivityList().empty());
}

// The text is a list of "good:count" entries joined by "|". A repeated good keeps its last count,
// so "5:2|5:3" gives 3. An entry without a count or with a part that is not a number is skipped
// without stopping the rest: "x:2|5:y|8:4" still gives 2 fewer entries and 4 for good 8. A good
// that is not listed reads as 0.
TEST(HotShopModel, BoughtCountsComeFromTheServersText) {
    struct Case {
        const char* text;
        std::vector<std::pair<int, int>> counts;
    } cases[] = {
        {"5:2|7:1", {{5, 2}, {7, 1}, {6, 0}}}, {"5:2|5:3", {{5, 3}}}, {"", {{5, 0}}}, {"5", {{5, 0}}},
        {"x:2|5:y|8:4", {{8, 4}, {5, 0}}},
    };
    for (const auto& c : cases) {
        ProtoMessage::MsgActivityHotShopInfo info;
        info.set_item_buy(c.text);
        // A fresh model for each case keeps counts of an earlier text from answering for a later
        // one.
        ActivityHotShopModel model;
        model.Unpack(info);
        for (auto [id, count] : c.counts) EXPECT_EQ(model.GetBuyCount(id), count) << c.text << " good " << id;
    }
}

TEST(HotWish, LevelIsTheLastReachedInListOrder) {
    MsgActivityHotConfigResult config;
    addLevels(config, 1, {100, 200, 300});
    std::vector<ProtoMessage::MsgActivityHotWishRewardConfig> levels(config.config_wish_reward().begin(),
                                                                     config.config_wish_reward().end());
    // Reaching a score exactly is enough: 100 gives level 1 while 99 gives 0. 250 passes 100 and
    // 200 but not 300, so it gives 2, and points beyond the last level stay at 3.
    for (auto [points, level] : {std::pair{250, 2}, {99, 0}, {300, 3}, {100, 1}, {5000, 3}})
        EXPECT_EQ(HotActivityProxy::GetWishLevel(score(points), levels), level) << points;
}

TEST_F(Hot, WishDotFollowsTheClaimableLevelsOfBothTracks) {
    MsgActivityHotConfigResult config;
    addTime(config, 1, ActivityHotId::WISH_GEM, now() - 10, now() + 10);
    addLevels(config, 1, {100, 200, 300});
    configs().unpackConfigs(config);
    // An empty reply clears the wish scores first, because the proxy is shared and may still hold
    // a row from another test.
    proxy().onGetInfo({});
    EXPECT_TRUE(proxy().GetHotActivityRedDot(ActivityHotId::WISH_GEM)) << "no score info yet";
    // With levels at 100, 200 and 300, a score of 250 reaches level 2. Claimed up to 2 on the
    // normal track there is nothing left; claimed up to 1, level 2 is waiting. The advanced track
    // counts only once unlocked: with 0 claimed there it gives no dot while locked and a dot when
    // unlocked. A score of 50 reaches no level, so there is nothing to claim.
    struct Case {
        ProtoMessage::MsgActivityHotWishScoreInfo info;
        bool dot;
    } cases[] = {
        {score(250, 2), false},          {score(250, 1), true}, {score(250, 2, true, 0), true},
        {score(250, 2, true, 2), false}, {score(50), false},
    };
    for (const auto& c : cases) {
        proxy().onGetInfo(infoOf({c.info}));
        EXPECT_EQ(proxy().GetHotActivityRedDot(ActivityHotId::WISH_GEM), c.dot) << c.info.ShortDebugString();
        // The overall dot must agree with the wish dot, as this is the one activity in the
        // configuration.
        EXPECT_EQ(proxy().CheckRedDot(), c.dot);
    }
    // A claim reply that lacks the kind forgets its score: the dot shows again.
    proxy().onGetInfo({});
    EXPECT_EQ(proxy().GetScoreInfo(ActivityHotId::WISH_GEM), nullptr);
    EXPECT_TRUE(proxy().GetHotActivityRedDot(ActivityHotId::WISH_GEM));
}

TEST_F(Hot, KeepDotsFollowTheDailyTaskAndTheClaimableDays) {
    TaskProxy::getInstance().initialize();
    MsgActivityHotConfigResult config;
    addTime(config, 4, ActivityHotId::CHARGE_KEEP, now() - 10, now() + 10);
    addTime(config, 5, ActivityHotId::COST_KEEP, now() - 10, now() + 10);
    // Task 3300 is the daily box, while 3301 and 3302 are the streak days that need a total of 1
    // and 2. All three share condition 1001, so the daily flag is what tells the box from the
    // days.
    addTask(config, 4, 3300, 1001, 1, true);
    addTask(config, 4, 3301, 1001, 1);
    addTask(config, 4, 3302, 1001, 2);
    addTask(config, 5, 3400, 1101, 1, true);  // a spending streak without days
    configs().unpackConfigs(config);
    tasks({{1001, 1, 0}, {1101, 0, 0}}, {});
    EXPECT_TRUE(proxy().GetHotActivityRedDot(ActivityHotId::CHARGE_KEEP)) << "today's box not taken";
    EXPECT_FALSE(proxy().GetHotActivityRedDot(ActivityHotId::COST_KEEP)) << "no streak days: never a dot";
    // The box and day 1 are both taken, and a total of 1 does not reach the 2 that day 2 needs, so
    // nothing is left to claim.
    tasks({{1001, 1, 1}}, {{3300, TaskState::GET_REWARD}, {3301, TaskState::GET_REWARD}});
    EXPECT_FALSE(proxy().GetHotActivityRedDot(ActivityHotId::CHARGE_KEEP));
    // Only the total moves, from 1 to 2. That makes day 2 (task 3302) claimable, and the dot
    // returns although the daily box stays taken.
    tasks({{1001, 2, 1}}, {{3300, TaskState::GET_REWARD}, {3301, TaskState::GET_REWARD}});
    EXPECT_TRUE(proxy().GetHotActivityRedDot(ActivityHotId::CHARGE_KEEP)) << "day 2 is claimable";
}

TEST_F(Hot, TheTaskRuleLooksOnlyAtTheInstancesTasks) {
    TaskProxy::getInstance().initialize();
    MsgActivityHotConfigResult config;
    addTime(config, 2, ActivityHotId::CHARGE_ONCE, now() - 10, now() + 10);
    addTime(config, 3, ActivityHotId::CHARGE_ALL, now() - 10, now() + 10);
    // Each instance gets one task with its own condition, so a finished task of one can be told
    // apart from progress in the other.
    addTask(config, 2, 3101, 1002, 1);
    addTask(config, 3, 3201, 1000, 300);
    configs().unpackConfigs(config);
    // Condition 1002 stands at 1 of 1, so the first instance has a reward waiting; condition 1000
    // stands at 100 of 300, so the second has none. A rule that looked across all tasks would
    // light both.
    tasks({{1002, 1, 1}, {1000, 100, 0}}, {});
    EXPECT_TRUE(proxy().GetHotActivityRedDot(ActivityHotId::CHARGE_ONCE));
    EXPECT_FALSE(proxy().GetHotActivityRedDot(ActivityHotId::CHARGE_ALL));
    const auto* once = configs().GetActivityOpenTimeConfig(ActivityHotId::CHARGE_ONCE);
    ASSERT_NE(once, nullptr);
    // The list for an instance holds just its own tasks: 3201 belongs to instance 3 and must not
    // appear here.
    auto shown = proxy().GetTaskInfoShowByType(*once, true);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->cfg_id, 3101);
}

// These lookups need no configuration or reply, which is why a plain test without the fixture will
// do. A kind without play tips gives an empty text, and a number that has no show type gives NONE.
TEST(HotFacts, FaqIdsTipsAndShowTypes) {
    EXPECT_EQ(HotActivityProxy::GetHotActivityFaqId(ActivityHotId::WISH_SPECIAL_ARMOR), "170461");
    EXPECT_EQ(HotActivityProxy::GetHotActivityFaqId(ActivityHotId::WISH_SHEN_HE), "170460");
    EXPECT_EQ(HotActivityProxy::GetHotActivityFaqId(ActivityHotId::SHOP), "170452");
    EXPECT_EQ(HotActivityProxy::GetPlayTips(ActivityHotId::WISH_TRAIN), "ACTIVE_WISH_BUTTON_TIPS_TRAIN");
    EXPECT_EQ(HotActivityProxy::GetPlayTips(ActivityHotId::SHOP), "");
    EXPECT_EQ(HotActivityProxy::GetShowType(ActivityHotId::CHARGE_KEEP), HotActicityShowType::RECHARGE);
    EXPECT_EQ(HotActivityProxy::GetShowType(ActivityHotId::COST_DAILY), HotActicityShowType::TASK);
    EXPECT_EQ(HotActivityProxy::GetShowType(static_cast<ActivityHotId>(7)), HotActicityShowType::NONE);
}

TEST_F(Hot, StartUpAsksConfigInfoAndShopOnceAndAClaimReplacesTheWishState) {
    MsgActivityHotConfigResult config;
    addTime(config, 1, ActivityHotId::WISH_GEM, now() - 10, now() + 10);
    // All three answers are in place before start-up, since the requests go out from there and
    // settle() then lets the replies arrive.
    answer("lobby/out/activity_hot_get_config", success(config));
    answer("lobby/out/activity_hot_get_info", success(infoOf({score(820, 3)})));
    ProtoMessage::MsgActivityHotShopResult shop;
    auto* bought = shop.add_shop_infos();
    bought->set_activity_cfg_id(6);
    bought->set_item_buy("1:2");
    answer("lobby/out/activity_hot_get_shop_info", success(shop));
    HotActivityCommand::initaialize();
    // The second call stands for a repeated start-up. It must add no request, so the list of paths
    // below holds each path once.
    HotActivityCommand::initaialize();
    settle();
    auto sent = paths();
    // Sorting takes the sending order out of the comparison: the test fixes which requests are
    // sent, not their order.
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, (std::vector<std::string>{"lobby/out/activity_hot_get_config", "lobby/out/activity_hot_get_info",
                                              "lobby/out/activity_hot_get_shop_info"}));
    ASSERT_NE(configs().GetActivityOpenTimeConfig(ActivityHotId::WISH_GEM), nullptr);
    EXPECT_EQ(proxy().GetScoreInfo(ActivityHotId::WISH_GEM)->score(), 820);
    EXPECT_EQ(proxy().GetShopBuyCount(6, 1), 2);

    // The reply to a claim has the same form as the info reply. It keeps the score of 820 and
    // raises the claimed normal level from 3 to 5, so a 5 at the end can only come from this
    // reply.
    answer("lobby/out/activity_hot_get_wish_reward", success(infoOf({score(820, 5)})));
    HotActivityCommand::RequestGetWishReward(301, true);
    settle();
    // The claim by its path: a call that another holder sends meanwhile may arrive after it.
    const auto seen = server.seen();
    const auto at = std::find_if(seen.rbegin(), seen.rend(),
                                 [](const auto& s) { return s.path == "/lobby/out/activity_hot_get_wish_reward"; });
    ASSERT_NE(at, seen.rend());
    const auto& claim = *at;
    EXPECT_NE(claim.body.find("activity_id=301"), std::string::npos) << claim.body;
    // The flag is sent as the word True with a capital letter, so a change to "true" or "1" in the
    // form fails here.
    EXPECT_NE(claim.body.find("is_normal=True"), std::string::npos) << claim.body;
    EXPECT_EQ(proxy().GetScoreInfo(ActivityHotId::WISH_GEM)->get_reward_level_normal(), 5);
}

TEST_F(Hot, ARefusedOrUnreadableReplyLeavesTheStateAsItWas) {
    // The starting state goes in through the reply handlers directly: claimed level 3, and good 4
    // of shop 6 bought twice. The failed replies below are measured against these values.
    proxy().onGetInfo(infoOf({score(820, 3)}));
    ProtoMessage::MsgActivityHotShopResult shop;
    auto* bought = shop.add_shop_infos();
    bought->set_activity_cfg_id(6);
    bought->set_item_buy("4:2");
    proxy().OnGetShopInfo(shop);
    answer("lobby/out/activity_hot_get_wish_reward", refusal(149));
    HotActivityCommand::RequestGetWishReward(301, false);
    settle();
    // A reply cut inside its first wish row cannot be read.
    std::string cut = success(infoOf({score(900, 5)}));
    // The reply carries claimed level 5 before it is cut, so if any of it were applied the level
    // would no longer read 3.
    answer("lobby/out/activity_hot_shop_buy", cut.substr(0, cut.size() - 2));
    HotActivityCommand::RequestShopBuy(6, 4, 1);
    settle();
    EXPECT_NE(server.seen().back().body.find("count=1"), std::string::npos);
    EXPECT_EQ(proxy().GetScoreInfo(ActivityHotId::WISH_GEM)->get_reward_level_normal(), 3);
    // Buying one more is not counted ahead of the reply: after the failed purchase the count is
    // still 2, not 3.
    EXPECT_EQ(proxy().GetShopBuyCount(6, 4), 2);
    EXPECT_EQ(host.toasts.size(), 2u) << "each failure shows once";
}

TEST(HotMessages, HandWrittenBytesDecodeToTheStatedFields) {
    // MsgActivityHotInfoResult: result 1, one score row: activity 301 (1), score 820 (2), cfg 1 (3), unlocked (4),
    // normal 5 (5), advanced 2 (6); then an unknown field 9, which does no harm.
    const std::string row = {0x08, '\xAD', 0x02, 0x10, '\xB4', 0x06, 0x18, 0x01, 0x20, 0x01, 0x28, 0x05, 0x30, 0x02};
    // The length in front of the row is taken from the row itself, so the two cannot drift apart
    // when a field is added. It is written as one byte, which holds for rows shorter than 128
    // bytes. The cast is needed because narrowing a size to char inside braces does not compile.
    std::string bytes = {0x08, 0x01, 0x12, static_cast<char>(row.size())};
    bytes += row;
    bytes += std::string{0x48, 0x07};
    MsgActivityHotInfoResult info;
    ASSERT_TRUE(info.ParseFromString(bytes));
    ASSERT_EQ(info.wish_score_infos_size(), 1);
    const auto& s = info.wish_score_infos(0);
    EXPECT_EQ(s.activity_id(), 301);
    EXPECT_EQ(s.score(), 820);
    EXPECT_EQ(s.activity_cfg_id(), 1);
    EXPECT_TRUE(s.is_unlock());
    EXPECT_EQ(s.get_reward_level_normal(), 5);
    EXPECT_EQ(s.get_reward_level_unlock(), 2);
    // A reply of only the result code gives every default.
    ProtoMessage::MsgActivityHotShopResult empty;
    ASSERT_TRUE(empty.ParseFromString(std::string{0x08, 0x01}));
    EXPECT_EQ(empty.shop_infos_size(), 0);
    // A time config: the window is fields 5 and 6, the tab pictures 8 and 9.
    ProtoMessage::MsgActivityHotTimeConfig time;
    ASSERT_TRUE(time.ParseFromString(std::string{0x28, 0x0A, 0x30, 0x14, 0x42, 0x01, 'a', 0x4A, 0x01, 'b'}));
    EXPECT_EQ(time.start_time(), 10);
    EXPECT_EQ(time.end_time(), 20);
    EXPECT_EQ(time.icon_none(), "a");
    EXPECT_EQ(time.icon_select(), "b");
}

}  // namespace

namespace {

// Days follow arrival and not their values. Task 3303 came first, so it stays ahead of 3301 even
// after its value changes from 3 to 4. The daily task 3300 and task 3399 of the other condition
// are left out, which leaves two days.
TEST_F(Hot, KeepDaysAreTheConditionsTasksInArrivalOrderAndARepeatedTaskKeepsItsPlace) {
    MsgActivityHotConfigResult config;
    addTask(config, 4, 3303, 1001, 3);
    addTask(config, 4, 3300, 1001, 1, true);
    addTask(config, 4, 3301, 1001, 1);
    addTask(config, 4, 3399, 1101, 1);  // another condition
    addTask(config, 4, 3303, 1001, 4);  // sent again: replaces the first, in its place
    configs().unpackConfigs(config);
    const auto* tasks = configs().GetDicTaskConfig(4);
    ASSERT_NE(tasks, nullptr);
    ASSERT_NE(HotActivity::DailyTask(*tasks, 1001), nullptr);
    EXPECT_EQ(HotActivity::DailyTask(*tasks, 1001)->task_id(), 3300);
    // Condition 1101 does have a task, but it is not marked daily, so there is no daily task to
    // return.
    EXPECT_EQ(HotActivity::DailyTask(*tasks, 1101), nullptr);
    auto days = HotActivity::DayTasks(*tasks, 1001);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].task_id(), 3303);
    EXPECT_EQ(days[0].task_value(), 4);
    EXPECT_EQ(days[1].task_id(), 3301);
}

TEST_F(Hot, PanelTextsReadInEnglish) {
    // The texts must be switched to English before the first lookup, since every expectation below
    // compares wording.
    shotkit::useEnglishTexts();
    // Each wish names the place its points are earned in as that place's own page calls it.
    EXPECT_EQ(HotActivityProxy::GetActiveNameWishTips(ActivityHotId::WISH_GEM), "the " + Lang::get("TRIAL_TITLE"));
    EXPECT_EQ(Lang::format("ACTIVE_WISH_TIPS", HotActivityProxy::GetActiveNameWishTips(ActivityHotId::WISH_TRAIN)),
              "Earn wish points in the Sky Tower.");
    // One day, 2 hours, 3 minutes and 4 seconds are 93784 seconds. The parts below the day are
    // padded to two digits, hence "02", "03" and "04".
    const std::string left = HotActivity::CountDownText(86400 + 2 * 3600 + 3 * 60 + 4);
    // rfind with position 0 can match only at the start, so this checks the beginning of the text
    // and not just that it occurs somewhere.
    EXPECT_EQ(left.rfind("Ends in 1d ", 0), 0u) << left;
    for (const char* part : {"02", "03", "04"}) EXPECT_NE(left.find(part), std::string::npos) << left;
}

}  // namespace

namespace {

TEST(HotCountDown, TheSceneClosesAtTheEndAndPastItWhenASecondWasSkipped) {
    // The clock moves by set steps here, so the second used for end_time is the same one the check
    // sees, and a case with 1 second left cannot slip to 0.
    engine::Clock::instance().useSteps(1.0 / 60, 1.8e9);
    // The scene closes once the time left is 0 or less. The -3 case matters because a check for
    // exactly 0 would miss the end if that second was never seen.
    for (auto [left, closes] : {std::pair{5, false}, {1, false}, {0, true}, {-3, true}}) {
        ProtoMessage::MsgActivityHotTimeConfig config;
        config.set_end_time(Tavrel::TimeUtil::now() + left);
        EXPECT_EQ(HotActivity::CloseWhenEnded(config, 1), closes) << left << " s left";
    }
    EXPECT_FALSE(HotActivity::CloseWhenEnded(std::nullopt, 1)) << "no window, nothing to close";
}

}  // namespace

// The advanced track's offer lists every advanced reward, and as reached those of levels the score has met.
TEST(AdvancedWishOffer, ReachedRewardsAreThoseOfLevelsAtOrBelowTheScore) {
    std::vector<ProtoMessage::MsgActivityHotWishRewardConfig> levels(3);
    const char* rewards[] = {"1:2:50", "5:10003:2", "1:2:80"};
    // The rows ask for 100, 200 and 300 points, each with its own advanced reward, so the joined
    // text shows both which levels were taken and their order.
    for (int i = 0; i < 3; ++i) {
        levels[static_cast<std::size_t>(i)].set_score(100 * (i + 1));
        levels[static_cast<std::size_t>(i)].set_reward_unlock(rewards[i]);
    }
    struct Case {
        int64_t score;
        const char* reached;
    } cases[] = {{0, ""}, {100, "1:2:50"}, {200, "1:2:50|5:10003:2"}, {300, "1:2:50|5:10003:2|1:2:80"}};
    // The total does not depend on the score, while the reached part grows with it. A score equal
    // to a level's counts as reached: 200 already includes the second reward, and 0 gives an empty
    // text.
    for (const auto& c : cases) {
        const auto shown = UnlockAdvancedWishUIDialog::AdvancedRewards(levels, c.score);
        EXPECT_EQ(shown.total, "1:2:50|5:10003:2|1:2:80") << c.score;
        EXPECT_EQ(shown.reached, c.reached) << c.score;
    }
}
