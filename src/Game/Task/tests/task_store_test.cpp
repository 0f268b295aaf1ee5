/*
 * Drives the task store the way the server does: small tables are written and attached, hand-built
 * condition and task-info replies are passed in, and the resulting states, lists, events and red
 * dots are read back. The tables must be in place before the store is initialized, and a reply
 * must follow each change of rows or dates, because the reply is what makes the store judge again.
 * Further tests cover the chest previews, the display order and the selling prices, the last two
 * without the store.
 */
#include <gtest/gtest.h>

#include "Game/Player/User.h"
#include "Game/Task/TaskConfig.h"
#include "Game/Task/TaskProxy.h"
#include "Game/Task/ui/TaskPanels.h"
#include "TaskTables.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

using ServerShared::TaskState;
using ServerShared::TaskType;

namespace {

// Counts how often an event reaches it and ignores the payload. It derives from engine::Object so
// that its member function can be attached to the Observer.
struct Counter : engine::Object {
    int seen = 0;
    void hit(const engine::Any&) { ++seen; }
};

// Each tuple is condition, total, today's count, in that order: {25, 9, 2} means 9 in all and 2
// today. No activity record is set, so a test that needs one adds it to the returned reply.
ProtoMessage::MsgTaskConditionResult counters(std::initializer_list<std::tuple<int, long, long>> values) {
    ProtoMessage::MsgTaskConditionResult r;
    r.set_result_code(1);
    for (auto [type, all, today] : values) {
        auto* c = r.add_task_conditions();
        c->set_type(type);
        c->set_value_all(all);
        c->set_value_today(today);
    }
    return r;
}

// An empty list still makes a valid task-info reply: it changes no task's state by itself but lets
// the store judge and announce.
ProtoMessage::MsgTaskInfoResult states(std::initializer_list<std::pair<int, TaskState>> values) {
    ProtoMessage::MsgTaskInfoResult r;
    r.set_result_code(1);
    for (auto [id, state] : values) {
        auto* t = r.add_task_infos();
        t->set_task_id(id);
        t->set_state(static_cast<int>(state));
    }
    return r;
}

// Puts the store over a known set of rows before each test. The tests name tasks by the ids
// written here, so changing a row's target, group or predecessor changes the expected lists below.
class TaskStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Writes header-only versions of every table first, so the ones not filled in below are
        // present and have no rows.
        tables.empty();
        // A main chain 101 -> 102 -> 103 on the level (condition 1), a level-gated main task, and two rank tasks.
        tables.table("cfg/task/cfg_task_main", std::string(TaskTables::kChainHeader) +
                                                   "101,1,0,1,1,0,1,5,1:1:100,N,T_LEVEL,,\n"
                                                   "102,1,0,1,2,101,1,10,1:1:200,N,T_LEVEL,,\n"
                                                   "103,1,0,1,3,102,1,15,1:1:300,N,T_LEVEL,,6|\n"
                                                   "110,1,30,0,0,0,1,1,1:1:10,N,T_LEVEL,,\n"
                                                   "120,1,0,0,0,0,28,10,1:1:10,N,T_RANK,,\n");
        // Ten columns, so level, group and predecessor are 0.
        tables.table("cfg/task/cfg_task_daily", std::string(TaskTables::kDailyHeader) +
                                                    "201,2,25,3,1:1:50,10,N,T_FIGHT,,\n"
                                                    "202,2,1,3,1:1:50,10,N,T_LEVEL,,\n");
        // Chest 1 opens at 20 points and has rewards by dungeon range; chest 2 opens at 40 and
        // leaves that column empty.
        tables.table(
            "cfg/task/cfg_task_daily_active",
            std::string(TaskTables::kChestHeader) + "1,20,1:1:100,0,1*100*1:2:50#101*200*1:2:80\n2,40,1:1:200,0,\n");
        // The player's level serves the level gate (level_min_need), apart from the level counter
        // that the replies carry. 12 keeps task 110, which needs 30, out of reach.
        User::level = 12;
        TaskProxy::getInstance().initialize();
    }
    TaskProxy& store() { return TaskProxy::getInstance(); }
    // Keeps the order the store returns, so comparing with a vector checks the order as well as
    // the members.
    std::vector<int> ids(int type, bool claimed, bool all_in_group = true) {
        std::vector<int> out;
        for (auto& info : store().getTaskInfoShowByType(type, claimed, all_in_group)) out.push_back(info->cfg_id);
        return out;
    }
    // The id must have an info in the store, as the pointer is dereferenced unchecked.
    TaskState state(int id) { return store().getTaskInfo(id)->state; }

    TaskTables tables;
};

TEST_F(TaskStoreTest, RowsMergeLinkSuccessorsAndKeepTableOrder) {
    auto& rows = TaskConfigManager::getInstance();
    // The table names only predecessors; the successor is derived. Row 102 names 101 as the task
    // before it, so 101 gets 102 as the one after, and 103, which no row names, keeps 0.
    EXPECT_EQ(rows.getConfig(101)->task_id_after, 102);
    EXPECT_EQ(rows.getConfig(102)->task_id_after, 103);
    EXPECT_EQ(rows.getConfig(103)->task_id_after, 0);
    auto daily = rows.getConfig(201);
    EXPECT_TRUE(daily->is_daily);
    EXPECT_EQ(daily->level_min_need, 0);
    EXPECT_EQ(daily->task_id_before, 0);
    EXPECT_EQ(daily->active_value, 10);
    std::vector<int> order;
    for (auto& [id, row] : rows.ConfigMap()) order.push_back(id);
    EXPECT_EQ(order, (std::vector<int>{101, 102, 103, 110, 120, 201, 202}));
    // The highest threshold among the chests, here 40 out of 20 and 40.
    EXPECT_EQ(TaskDailyActiveConfig::getManager().active_max, 40);
}

TEST_F(TaskStoreTest, ChainsGroupsLevelsAndRanksAreJudgedFromTheCounters) {
    store().onTaskConditionChange(counters({{1, 12, 0}, {28, 11, 0}}));
    store().onTaskInfoResult(states({}));
    // Level 12 meets 101 and 102's targets, but 102 waits for 101 to be claimed; 110 waits for level 30.
    EXPECT_EQ(state(101), TaskState::COMPLETE);
    EXPECT_EQ(state(102), TaskState::NONE);
    EXPECT_EQ(state(110), TaskState::NONE);
    EXPECT_EQ(state(120), TaskState::ACCEPT);  // rank 11 is worse than 10
    // Task 120 in progress comes before the claimable 101, so this list is not in
    // taskDisplayOrder, which would put the claimable one first.
    EXPECT_EQ(ids(1, false), (std::vector<int>{120, 101}));
    EXPECT_TRUE(store().haveTypeTaskReward(TaskType::MAIN));

    // The server reports 102 claimed: 101 (lower index of the group) counts as claimed too, 103 is next.
    store().onTaskInfoResult(states({{102, TaskState::GET_REWARD}}));
    EXPECT_EQ(state(101), TaskState::GET_REWARD);
    // With 102 claimed the chain reaches 103, but the counter stands at 12 of 15, so it is in
    // progress and not yet claimable.
    EXPECT_EQ(state(103), TaskState::ACCEPT);
    EXPECT_EQ(ids(1, false), (std::vector<int>{103, 120}));
    EXPECT_EQ(ids(1, true), (std::vector<int>{103, 120}));  // 102 has a successor, so it is not shown claimed

    // Ranks are judged the other way round: a smaller number is better, so 5 meets the target of
    // 10 where 11 did not.
    store().onTaskConditionChange(counters({{28, 5, 0}}));
    EXPECT_EQ(state(120), TaskState::COMPLETE);
    // A claimable state is not final. Each reply judges it afresh, so losing the rank takes the
    // task back to in progress, and 0 must not pass as better than 10.
    store().onTaskConditionChange(counters({{28, 0, 0}}));
    EXPECT_EQ(state(120), TaskState::ACCEPT);  // no rank yet
}

TEST_F(TaskStoreTest, DailyTasksUseTodaysCountAndStayShownWhenClaimed) {
    store().onTaskConditionChange(counters({{25, 9, 2}, {1, 12, 12}}));
    // The counter for 202 is past its target too (12 today of 3), but the claimed state from the
    // server wins over that judgment.
    store().onTaskInfoResult(states({{202, TaskState::GET_REWARD}}));
    EXPECT_EQ(state(201), TaskState::ACCEPT);  // today 2 of 3, though 9 in all
    // Task 202 has no successor, so it stays listed once claimed, unlike 102 in the chain.
    EXPECT_EQ(ids(2, true), (std::vector<int>{201, 202}));
    EXPECT_EQ(store().getTaskConditionValue(25, true), 2);
    EXPECT_EQ(store().getTaskConditionValue(25, false), 9);
    // A condition that no reply has mentioned reads as 0.
    EXPECT_EQ(store().getTaskConditionValue(77, false), 0);
}

TEST_F(TaskStoreTest, NoEventOrRedDotBeforeTheFirstTaskInfoReply) {
    // This test relies on the store not having received a task-info reply before it starts;
    // otherwise the first counter reply would already raise the event.
    Counter updates;
    Observer::getInstance().attach(ObserverCode::TASK_UPDATE, {&updates, &Counter::hit}, false);
    store().onTaskConditionChange(counters({{1, 12, 12}}));
    EXPECT_EQ(updates.seen, 0);
    EXPECT_FALSE(store().lst_task_complete().empty());  // judged all the same
    // Even a reply without any task opens the gate, and it raises exactly one event. The counter
    // reply before it is not made up for.
    store().onTaskInfoResult(states({}));
    EXPECT_EQ(updates.seen, 1);
    // Task 101 lights the dot: its counter is 12 of 5 and it has no predecessor to wait for.
    EXPECT_TRUE(Tavrel::RedDotManager::instance().isShown(Tavrel::RedDotNodes::TASK_DIALOG__TOGGLE_MAIN));
}

TEST_F(TaskStoreTest, DailyChestsAreClaimableOnceReachedAndNotYetTaken) {
    EXPECT_FALSE(store().haveTypeTaskReward(TaskType::DAILY));  // no record yet
    // No counters are sent, so the answer depends on the chests and not on a claimable daily task.
    auto reply = counters({});
    reply.mutable_daily_active()->set_active_value(25);
    // The record lists the ids of the chests already taken.
    reply.mutable_daily_active()->set_reward_record("1");
    store().onTaskConditionChange(reply);
    EXPECT_FALSE(store().haveTypeTaskReward(TaskType::DAILY));  // chest 1 taken, chest 2 needs 40
    // Exactly 40 is enough for chest 2, so the threshold is inclusive. The reply is reused and
    // still carries the record of chest 1.
    reply.mutable_daily_active()->set_active_value(40);
    store().onTaskConditionChange(reply);
    EXPECT_TRUE(store().haveTypeTaskReward(TaskType::DAILY));

    auto chest = TaskDailyActiveConfig::Get(1);
    // The ranges are parted by # and read first*last*reward. 150 lies in 101 to 200 and gets
    // 1:2:80; 250 lies in neither range and falls back to the plain reward, as does a chest
    // without ranges.
    EXPECT_EQ(chest->rewardFor(150), "1:2:80");
    EXPECT_EQ(chest->rewardFor(250), "1:1:100");
    EXPECT_EQ(TaskDailyActiveConfig::Get(2)->rewardFor(5), "1:1:200");
}

// A lower non-zero newbie count is stale; zero replaces; a reply without a record keeps the held one.
// A chest that cannot be opened previews its items for the day's stage, and the bounty society's goods once the
// society runs: its start delay after the account's creation day has passed.
TEST_F(TaskStoreTest, ALockedChestPreviewsTheBountyGoodsOnceTheSocietyRuns) {
    tables.table("cfg/task/cfg_task_daily_active",
                 std::string(TaskTables::kChestHeader) + "1,20,1:1:100,3,1*100*1:2:50#101*200*1:2:80\n");
    // SetUp has already initialized the store over the earlier table, so the rewritten one has to
    // be loaded again.
    TaskDailyActiveConfig::getManager().Load(true);
    auto& global = Tavrel::CommonGlobalConfig::Instance();
    // The goods are previewed as 5:id:count, with the id from here and the count 3 from the
    // chest's row.
    global.BOUNTY_SOCIETY_GOODS_CFG_ID = 3000080;
    global.BOUNTY_SOCIETY_START_DELAY = 3 * 86400;
    ProtoMessage::MsgTaskActiveInfo active;
    // Stage 150 picks the second range of the chest, hence 1:2:80 in each case below.
    active.set_dungeon_id_today(150);
    store().daily_active = active;
    const auto& chest = *TaskDailyActiveConfig::Get(1);
    const auto createdDaysAgo = [](int days) {
        auto day = Tavrel::TimeUtil::getDateTime(Tavrel::TimeUtil::now() - days * 86400);
        User::create_day = engine::CivilTime{day.year, day.month, day.day};
    };
    struct Case {
        bool userData;
        int daysAgo;
        const char* preview;
    } cases[] = {
        {false, 10, "1:2:80"},
        {true, 2, "1:2:80"},
        {true, 4, "1:2:80|5:3000080:3"},
    };
    // With a delay of 3 days, an account made 2 days ago sees no goods and one made 4 days ago
    // does. The first case is old enough at 10 days but lacks the user data, so the date alone is
    // not enough.
    for (const Case& c : cases) {
        User::get_user_info_suc = c.userData;
        createdDaysAgo(c.daysAgo);
        EXPECT_EQ(ItemTaskActiveGiftUITpl::PreviewThings(chest), c.preview) << c.daysAgo << " days";
    }
}

// The replies carry 40, then 30, then no record, then 0, and the held count reads 40, 40, 40 and
// 0.
TEST_F(TaskStoreTest, NewbieRecordKeepsTheHighestCountAndSurvivesRepliesWithoutOne) {
    auto with = [](int points) {
        auto r = counters({});
        r.mutable_newbie_active()->set_active_value(points);
        return r;
    };
    store().onTaskConditionChange(with(40));
    store().onTaskConditionChange(with(30));
    EXPECT_EQ(store().newbie_active->active_value(), 40);
    store().onTaskConditionChange(counters({{1, 12, 12}}));
    // Must hold before the next line, which dereferences the optional.
    ASSERT_TRUE(store().newbie_active.has_value());
    EXPECT_EQ(store().newbie_active->active_value(), 40);
    EXPECT_EQ(store().getTaskInfo(101)->state, TaskState::COMPLETE);  // and the tasks were judged again
    store().onTaskConditionChange(with(0));
    EXPECT_EQ(store().newbie_active->active_value(), 0);
}

TEST_F(TaskStoreTest, RowsFromOtherTablesAndRunTimeRowsJoinTheStore) {
    // Rows merged at run time replace the table's and reach the infos at the next row attachment.
    auto hot = std::make_shared<ITaskConfig>();
    hot->task_id = 101;
    hot->task_type = static_cast<int>(TaskType::ACTIVITY_HOT);
    hot->task_condition = 1;
    hot->task_value = 1;
    // This changes only the row manager. The store's infos keep their old rows until the event on
    // the next line attaches the new ones.
    TaskConfigManager::getInstance().UpdateTask({hot});
    Observer::getInstance().update(ObserverCode::UPDATE_HOT_ACTIVITY_CONFIG);
    // The new row lowers the target of 101 from 5 to 1, and this reply has the store judge it by
    // that row.
    store().onTaskConditionChange(counters({{1, 12, 12}}));
    EXPECT_EQ(store().getTaskInfo(101)->task_type(), static_cast<int>(TaskType::ACTIVITY_HOT));
    EXPECT_EQ(ids(31, false), (std::vector<int>{101}));
    // Once the rows have been loaded, a further table is expected to be refused. NewbieTrialTest
    // therefore registers its own before the base SetUp runs.
    EXPECT_FALSE(TaskConfigManager::registerTable(TaskTable::NewbieTrial, [] { return std::vector<ITaskConfig*>{}; }));
}

// Newbie trial tasks of days 1 and 9: two subtypes of day 1 in the order arena then dungeon, a bundle, and a
// finished task of day 9. Chest 1 (group 1) is taken, chest 2 (group 2) is not.
class NewbieTrialTest : public TaskStoreTest {
  protected:
    // The rows and the chest source are registered first and the base SetUp is called last,
    // because its initialize attaches all rows at once.
    void SetUp() override {
        // All rows count condition 1. The replies below set it to 12, so the targets of 99 stay
        // out of reach and only 503, with 5, is claimable.
        auto row = [](int id, int day, ServerShared::TaskNewbieSubtype subtype, std::int64_t target) {
            auto made = std::make_unique<ITaskConfig>();
            made->task_id = id;
            made->task_type = static_cast<int>(TaskType::NEWBIE_TRIAL);
            made->newbie_day = day;
            made->task_subtype = static_cast<int>(subtype);
            made->task_condition = 1;
            made->task_value = target;
            return made;
        };
        rows.push_back(row(501, 1, ServerShared::TaskNewbieSubtype::ARENA, 99));
        rows.push_back(row(502, 1, ServerShared::TaskNewbieSubtype::DUNGEON_PASS, 99));
        rows.push_back(row(503, 9, ServerShared::TaskNewbieSubtype::DUNGEON_PASS, 5));
        rows.push_back(row(504, 1, ServerShared::TaskNewbieSubtype::SALES, 99));
        // Hands out plain pointers only; the fixture's rows member goes on owning the tasks and
        // has to outlive their use.
        TaskConfigManager::registerTable(TaskTable::NewbieTrial, [this] {
            std::vector<ITaskConfig*> out;
            for (auto& made : rows) out.push_back(made.get());
            return out;
        });
        // Each chest is id, points needed, group. Both need 10 points, so only the record of taken
        // chests and the group tell them apart.
        TaskProxy::setChestSource(TaskType::NEWBIE_TRIAL, [] {
            return std::vector<TaskProxy::Chest>{{1, 10, 1}, {2, 10, 2}};
        });
        TaskStoreTest::SetUp();
    }
    std::vector<std::unique_ptr<ITaskConfig>> rows;
};

TEST_F(NewbieTrialTest, ADayListsItsSubtypesInStoreOrderAndTheWindowGatesTheRedDot) {
    std::vector<int> day1;
    for (const auto& info : store().getNewbieTrialTask(1)) day1.push_back(info->cfg_id);
    EXPECT_EQ(day1, (std::vector<int>{501, 502, 504}));
    // A day without tasks gives an empty list.
    EXPECT_TRUE(store().getNewbieTrialTask(3).empty());

    // The newbie day n is 1 on the creation day; the window is days 1 to 7 until n reaches 8, then 8 to 14.
    struct Case {
        int days_ago;
        bool tasks_claimable;
        bool chest_claimable;
    } cases[] = {{0, false, false}, {7, false, true}, {8, true, true}};
    // Created today is day 1: task 503 of day 9 is ahead, chest 1 is taken and chest 2 belongs to
    // the later window. 7 days ago is day 8, which opens chest 2 but not yet day 9. 8 days ago is
    // day 9, and both can be claimed.
    for (const Case& c : cases) {
        auto day = Tavrel::TimeUtil::getDateTime(Tavrel::TimeUtil::now() - c.days_ago * 86400);
        // Set before the reply, so that the judgment it starts already uses the new newbie day.
        User::create_day = engine::CivilTime{day.year, day.month, day.day};
        auto reply = counters({{1, 12, 12}});
        reply.mutable_newbie_active()->set_active_value(10);
        reply.mutable_newbie_active()->set_reward_record("1");
        store().onTaskConditionChange(reply);
        EXPECT_EQ(store().newbie_day(), c.days_ago + 1);
        // The day-9 task is claimable in its own list whatever the window.
        EXPECT_TRUE(store().hasRewardOrBundleRP_newbieTrial(9, 1)) << c.days_ago;
        // This question covers the tasks alone, while haveTypeTaskReward below also counts the
        // chests. The day 8 case tells the two apart.
        EXPECT_EQ(store().hasRewardToReceive_byType(static_cast<int>(TaskType::NEWBIE_TRIAL)), c.tasks_claimable)
            << c.days_ago;
        EXPECT_EQ(store().haveTypeTaskReward(TaskType::NEWBIE_TRIAL), c.tasks_claimable || c.chest_claimable)
            << c.days_ago;
    }
    EXPECT_FALSE(store().hasRewardOrBundleRP_newbieTrial(1, 99));
    // Task 504 is the bundle of day 1. It counts as shown although its target of 99 is not met.
    EXPECT_TRUE(store().hasBundleShow_NewbieTrial(1));
}

TEST(TaskOrder, ClaimableFirstThenUnlinkedThenGroupThenId) {
    // Builds an info with its own row, without tables or the store, as the order reads nothing but
    // the info and its row.
    auto make = [](int id, TaskState state, int group, std::string link) {
        auto row = std::make_shared<ITaskConfig>();
        row->task_id = id;
        row->task_group = group;
        row->link = std::move(link);
        auto info = std::make_shared<TaskInfo>(id);
        info->config = row;
        info->state = state;
        return info;
    };
    // Task 1 leads because it is claimable, despite its link and group 9. Of those in progress, 2
    // and 4 have no link and go by group, and 3 follows them although its group 1 is lower than
    // the 2 of task 4. The claimed 5 ends the list.
    std::vector<TaskInfoPtr> list{make(5, TaskState::GET_REWARD, 0, ""), make(4, TaskState::ACCEPT, 2, ""),
                                  make(3, TaskState::ACCEPT, 1, "6|"), make(2, TaskState::ACCEPT, 1, ""),
                                  make(1, TaskState::COMPLETE, 9, "6|")};
    std::stable_sort(list.begin(), list.end(), taskDisplayOrder);
    std::vector<int> order;
    for (auto& info : list) order.push_back(info->cfg_id);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4, 3, 5}));
}

}  // namespace

// A selling task priced in game money pays its first cost and strikes out its second; any other selling price
// (a store product's, or none) gives no costs.
TEST(TaskSellingCosts, TwoCostsGiveThePriceTheFullPriceAndTheMoneyOfTheFirst) {
    struct Case {
        const char* selling_price;
        std::optional<TaskConfigEx::SellingCosts> costs;
    };
    // Costs are parted by | and read type:amount. In 1:5000|2:9000 the types differ, and the
    // result takes type 1, that of the first cost. A single cost has no full price to strike out
    // and gives nothing.
    const Case cases[] = {
        {"2:60|2:120", TaskConfigEx::SellingCosts{"60", "120", 2}},
        {"1:5000|2:9000", TaskConfigEx::SellingCosts{"5000", "9000", 1}},
        {"2:60", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        ITaskConfig task;
        task.selling_price = c.selling_price;
        auto costs = TaskConfigEx::sellingCosts(task);
        // Stops on a mismatch, so that past the next line both optionals are known to hold a
        // value.
        ASSERT_EQ(costs.has_value(), c.costs.has_value()) << c.selling_price;
        if (!costs) continue;
        EXPECT_EQ(costs->price, c.costs->price) << c.selling_price;
        EXPECT_EQ(costs->full, c.costs->full) << c.selling_price;
        EXPECT_EQ(costs->money_type, c.costs->money_type) << c.selling_price;
    }
}
