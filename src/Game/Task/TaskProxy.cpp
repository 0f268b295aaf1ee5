/*
 * Holds the player's task states, condition counters and activity records, and works out from them
 * what is accepted, complete or claimed. Every change (a reply, a push, a new level, new
 * hot-activity rows) ends in _updateTaskInfo, which rebuilds the id lists, then announces the
 * update and posts the red dots. The query methods read those lists, so their answers are as of
 * the last pass. Features above the tasks supply their chests and the returning-player activity
 * through setters, and count as closed or empty until they do.
 */
#include "Game/Task/TaskProxy.h"

#include <algorithm>

#include "Game/Player/User.h"
#include "Game/Task/TaskCommand.h"
#include "UserProtocol.pb.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/Observer.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "protocol/GameUtils.h"

using ServerShared::TaskCondition;
using ServerShared::TaskNewbieSubtype;
using ServerShared::TaskState;
using ServerShared::TaskType;

namespace {
// The newbie trial runs in two windows, days 1 to 7 and from day 8 on, each with its own group of
// chests.
constexpr int kNewbieWindowDays = 7;
constexpr int kFirstNewbieGroup = 1;
constexpr int kSecondNewbieGroup = 2;

struct UserBackActivity {
    std::function<bool()> is_open;
    std::function<int()> day_cur;
};

// Starting over keeps what the process started with and drops what was set since.
std::map<TaskType, TaskProxy::ChestSource>& chestSources() {
    static std::map<TaskType, TaskProxy::ChestSource> all;
    static const bool named = engine::backToItsStart(all);
    (void)named;
    return all;
}

UserBackActivity& userBack() {
    static UserBackActivity activity;
    static const bool named = engine::backToItsStart(activity);
    (void)named;
    return activity;
}

// An activity nobody has set reads as closed, on day 0.
bool userBackOpen() { return userBack().is_open && userBack().is_open(); }
int userBackDay() { return userBack().day_cur ? userBack().day_cur() : 0; }

bool contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// A chest of a record is claimable once the points reach it and it is not in the record's claimed list.
bool chestOpen(int cfg_id, int active_value, const ProtoMessage::MsgTaskActiveInfo& record) {
    // With 60 points, an unclaimed chest at 60 is open and one at 80 is not.
    return active_value <= record.active_value() &&
           !ServerShared::GameUtils::ifTaskActiveRewardGet(cfg_id, record.reward_record());
}

// An absent record becomes nullopt, so callers can tell "no record" from a record with zero
// points.
std::optional<ProtoMessage::MsgTaskActiveInfo> recordOf(bool present, const ProtoMessage::MsgTaskActiveInfo& msg) {
    if (!present) return std::nullopt;
    return msg;
}
}  // namespace

void TaskInfo::unpackInfo(const ProtoMessage::MsgTaskInfo& msg_info) {
    state = static_cast<TaskState>(msg_info.state());
    state_change_time = msg_info.state_change_time();
}

// Orders by state number first, then tasks without a link before those with one, then by group,
// and last by id. As ids are unique, two different tasks never compare equal.
int TaskInfo::CompareTo(const TaskInfo& other) const {
    if (state != other.state) return static_cast<int>(state) < static_cast<int>(other.state) ? -1 : 1;
    bool linked = config && !config->link.empty();
    bool other_linked = other.config && !other.config->link.empty();
    if (linked != other_linked) return linked ? 1 : -1;
    if (task_group() != other.task_group()) return task_group() < other.task_group() ? -1 : 1;
    if (cfg_id != other.cfg_id) return cfg_id < other.cfg_id ? -1 : 1;
    return 0;
}

TaskProxy& TaskProxy::getInstance() {
    return engine::instanceUntilStartOver<TaskProxy>([] { return new TaskProxy; });
}

void TaskProxy::setChestSource(TaskType type, ChestSource source) { chestSources()[type] = std::move(source); }

void TaskProxy::setUserBackActivity(std::function<bool()> is_open, std::function<int()> day_cur) {
    userBack() = {std::move(is_open), std::move(day_cur)};
}

void TaskProxy::initialize() {
    // Guards the listeners below against being attached twice.
    if (_initialized) return;
    _initialized = true;
    User::observer.attach(User::OBSERVER_LEVEL_CHANGE, {this, &TaskProxy::_updateTaskInfo}, false);
    Observer::getInstance().attach(ObserverCode::UPDATE_HOT_ACTIVITY_CONFIG, {this, &TaskProxy::_UpdateTaskConfig});
}

// Makes the info on first mention of an id, so a reply can come before anything else has asked for
// the task. The info may have no config row if no table holds the id.
TaskInfo& TaskProxy::_getTaskInfo(int cfg_id) {
    auto& slot = _dic_task_info[cfg_id];
    if (!slot) slot = std::make_shared<TaskInfo>(cfg_id);
    return *slot;
}

const TaskInfo* TaskProxy::getTaskInfo(int cfg_id) const {
    const auto* found = _dic_task_info.find(cfg_id);
    return found ? found->get() : nullptr;
}

void TaskProxy::_UpdateTaskConfig(const engine::Any&) {
    // Points every info at the row now in the map, since UpdateTask may have replaced it, and
    // makes infos for tasks the server has not mentioned.
    for (const auto& [id, row] : TaskConfigManager::getInstance().ConfigMap()) _getTaskInfo(id).config = row;
    // New rows may bring new bundles, so their hints may show again.
    newbieBundle_RP_showed = false;
    newbieTrial_BundleRP_showed = false;
    // Must follow the loop above, as the grouping reads day and subtype from the rows.
    settleNewbieTrialTasks();
    _updateTaskInfo();
}

// Groups the trial task ids by day and then by subtype. It is rebuilt from nothing, so a task
// moved to another day leaves no entry behind.
void TaskProxy::settleNewbieTrialTasks() {
    _dic_newbie_trial_tasks.clear();
    for (const auto& [id, info] : _dic_task_info) {
        if (info->task_type() != static_cast<int>(TaskType::NEWBIE_TRIAL)) continue;
        _dic_newbie_trial_tasks[info->config->newbie_day][info->config->task_subtype].push_back(id);
    }
}

void TaskProxy::onTaskConditionChange(const ProtoMessage::MsgTaskConditionResult& result) {
    // Only the counters named in the reply are replaced; the others keep their values.
    for (const auto& condition : result.task_conditions()) _dic_task_condition[condition.type()] = condition;
    daily_active = recordOf(result.has_daily_active(), result.daily_active());
    // A lower newbie count than the held one is a stale record. A reply without one keeps the held record.
    if (result.has_newbie_active()) {
        const auto& fresh = result.newbie_active();
        // With 40 points held, a record of 30 is dropped and one of 50 is taken. Zero is always
        // taken, as it is a reset and not an old count.
        bool stale = newbie_active && fresh.active_value() != 0 && fresh.active_value() < newbie_active->active_value();
        if (!stale) newbie_active = fresh;
    }
    qmkh_active = recordOf(result.has_qmkh_active(), result.qmkh_active());
    user_back_active = recordOf(result.has_user_back_active(), result.user_back_active());
    // Sent before the tasks are judged again: listeners see the new records but still the lists of
    // the previous pass. Those who need the lists wait for TASK_UPDATE.
    Observer::getInstance().update(ObserverCode::TASK_ACTIVE_UPDATE);
    _updateTaskInfo();
    _checkPassportBind();
}

void TaskProxy::onTaskInfoResult(const ProtoMessage::MsgTaskInfoResult& result) {
    for (const auto& msg : result.task_infos()) _getTaskInfo(msg.task_id()).unpackInfo(msg);
    daily_active = recordOf(result.has_daily_active(), result.daily_active());
    // Taken as it comes, without the comparison that onTaskConditionChange makes.
    newbie_active = recordOf(result.has_newbie_active(), result.newbie_active());
    qmkh_active = recordOf(result.has_qmkh_active(), result.qmkh_active());
    user_back_active = recordOf(result.has_user_back_active(), result.user_back_active());
    // Set before the pass below, which would otherwise end without announcing anything.
    _if_task_info_get = true;
    Observer::getInstance().update(ObserverCode::TASK_ACTIVE_UPDATE);
    _updateTaskInfo();
}

// Asks the server to check the bind task when the account has a bound login but the counter does
// not show it yet. Once the counter reaches 1 the request stops.
void TaskProxy::_checkPassportBind() {
    if (User::bind_types.empty()) return;
    auto found = _dic_task_condition.find(static_cast<int>(TaskCondition::PASSPORT_BIND));
    if (found == _dic_task_condition.end() || found->second.value_all() < 1) TaskCommand::checkPassportBindTask();
}

// Does two things: it notes the highest claimed index of the task's group, and tells whether the
// task is the last of its chain, the one that stays on show once claimed. Claimed indexes 1 and 3
// leave 3 on record, in whatever order they come.
bool TaskProxy::_ifTaskInfoGetRewardShow(const TaskInfo& task_info) {
    if (task_info.task_group() > 0) {
        auto [slot, fresh] =
            _dic__task_group__max_get_reward_index.try_emplace(task_info.task_group(), task_info.task_index());
        if (!fresh && slot->second < task_info.task_index()) slot->second = task_info.task_index();
    }
    return task_info.task_id_after() == 0;
}

// Says whether the task is open to the player, and moves its state on where it can.
// _ifTaskInfoComplete then decides whether it is also done.
bool TaskProxy::_ifTaskInfoAccept(TaskInfo& task_info, int user_level) {
    if (task_info.task_group() > 0) {
        auto claimed = _dic__task_group__max_get_reward_index.find(task_info.task_group());
        // A claimed step settles all earlier ones: with index 3 claimed, the task at index 2 of
        // the same group becomes claimed too, whatever state it held.
        if (claimed != _dic__task_group__max_get_reward_index.end() && claimed->second >= task_info.task_index()) {
            task_info.state = TaskState::GET_REWARD;
            return false;
        }
    }
    if (task_info.state == TaskState::ACCEPT) return true;
    if (task_info.state == TaskState::GET_REWARD) return false;
    // A task held as complete comes through here as well. It goes back to accepted and is judged
    // afresh from its counter, so a daily task falls back when today's count does.
    if (task_info.level_min_need() > user_level) return false;
    if (task_info.task_id_before() != 0) {
        const TaskInfo* before = getTaskInfo(task_info.task_id_before());
        // The predecessor's reward must have been taken; being complete is not enough.
        if (!before || before->state != TaskState::GET_REWARD) return false;
    }
    task_info.state = TaskState::ACCEPT;
    return true;
}

bool TaskProxy::_ifTaskInfoComplete(TaskInfo& task_info, bool is_daily) {
    // Daily rows are measured by today's count, others by the total. The condition is passed along
    // because the comparison is made per condition.
    std::int64_t value = getTaskConditionValue(task_info.task_condition(), is_daily);
    if (!ServerShared::GameUtils::checkTaskConditionEnough(task_info.task_condition(), value, task_info.task_value()))
        return false;
    task_info.state = TaskState::COMPLETE;
    return true;
}

// Judges every task again in two passes. The first must finish before the second starts, because
// _ifTaskInfoAccept relies on the highest claimed index of each group. Those indexes are not
// cleared here and carry over to the next pass.
void TaskProxy::_updateTaskInfo(const engine::Any&) {
    _lst_task_accept.clear();
    _lst_task_complete.clear();
    _lst_task_get_reward_show.clear();
    _lst_typesCanReceive.clear();
    for (const auto& [id, info] : _dic_task_info)
        if (info->state == TaskState::GET_REWARD && _ifTaskInfoGetRewardShow(*info))
            _lst_task_get_reward_show.push_back(id);

    int n = newbie_day();
    // On day 3 the window is days 1 to 7; on day 9 it is 8 to 14.
    int window_first = n < kNewbieWindowDays + 1 ? 1 : kNewbieWindowDays + 1;
    int window_last = window_first + kNewbieWindowDays - 1;
    std::set<int> user_back_days;
    for (const auto& [id, info] : _dic_task_info) {
        // An id without a row has no condition to judge by.
        if (!info->config) continue;
        if (!_ifTaskInfoAccept(*info, User::level)) continue;
        if (!_ifTaskInfoComplete(*info, info->config->is_daily)) {
            _lst_task_accept.push_back(id);
            continue;
        }
        _lst_task_complete.push_back(id);
        int type = info->task_type();
        // The day test matters only until the type is marked; one claimable task is enough.
        if (!_lst_typesCanReceive.contains(type)) {
            int day = info->config->newbie_day;
            // Day 0 means the task is tied to no newbie day. On day 3, a finished task of day 5
            // stays in the complete list but does not mark its type, as its day has not come.
            if (day != 0 && (day < window_first || day > window_last || day > n)) continue;
            _lst_typesCanReceive.insert(type);
        }
        if (type == static_cast<int>(TaskType::USER_BACK)) user_back_days.insert(info->config->activity_day);
    }
    // Counters arrive before the task states. Until the states are in, tasks already claimed could
    // look claimable, so the lists are built but nothing is announced.
    if (!_if_task_info_get) return;
    Observer::getInstance().update(ObserverCode::TASK_UPDATE);
    postRedDots(user_back_days);
}

// Posts false as well as true, so a dot goes out once its reward is taken.
void TaskProxy::postRedDots(const std::set<int>& user_back_days) {
    auto& dots = Tavrel::RedDotManager::instance();
    dots.postEvent(Tavrel::RedDotNodes::TASK_DIALOG__TOGGLE_DAILY, haveTypeTaskReward(TaskType::DAILY));
    dots.postEvent(Tavrel::RedDotNodes::TASK_DIALOG__TOGGLE_MAIN, haveTypeTaskReward(TaskType::MAIN));
    dots.postEvent(Tavrel::RedDotNodes::TASK_DIALOG__TOGGLE_ACHIVEMENT, haveTypeTaskReward(TaskType::ACHIEVEMENT));
    bool open = userBackOpen();
    int day_cur = open ? userBackDay() : 0;
    // Each day has its own dot, keyed by the day number. On day 3, a finished task of day 5 lights
    // nothing until day 5.
    for (int d = 1; d <= TaskConfigManager::getInstance().user_back_activity_day_max(); ++d)
        dots.postEvent(Tavrel::RedDotNodes::USER_BACK_TRIAL_DAY, open && day_cur >= d && user_back_days.contains(d),
                       std::to_string(d));
    dots.postEvent(Tavrel::RedDotNodes::USER_BACK_TRIAL_ACTIVE, open && _CheckUserBackActiveRedDot());
}

bool TaskProxy::_CheckUserBackActiveRedDot() const { return chestClaimable(TaskType::USER_BACK); }

// Returning-player chests are measured by their own record, any other type by the newbie record.
// Without a record or a chest source, nothing is claimable.
bool TaskProxy::chestClaimable(TaskType type) const {
    const auto* record = type == TaskType::USER_BACK ? &user_back_active : &newbie_active;
    if (!*record) return false;
    auto source = chestSources().find(type);
    if (source == chestSources().end() || !source->second) return false;
    // Day 7 still looks at the first group of chests, day 8 at the second.
    int group = newbie_day() < kNewbieWindowDays + 1 ? kFirstNewbieGroup : kSecondNewbieGroup;
    for (const auto& chest : source->second()) {
        if (type == TaskType::NEWBIE_TRIAL && (chest.cfg_id == 0 || chest.group != group)) continue;
        if (chestOpen(chest.cfg_id, chest.active_value, **record)) return true;
    }
    return false;
}

// Accepted tasks come first, then complete, then claimed ones if asked for. The result is not
// sorted by CompareTo; that is left to the caller.
std::vector<TaskInfoPtr> TaskProxy::getTaskInfoShowByType(int task_type, bool show_get_reward,
                                                          bool show_all_in_group) const {
    std::vector<TaskInfoPtr> out;
    auto take = [&](const std::vector<int>& ids, bool claimed) {
        for (int id : ids) {
            const auto* info = _dic_task_info.find(id);
            if (!info || (*info)->task_type() != task_type) continue;
            if (claimed && !show_all_in_group && (*info)->task_id_after() >= 1) continue;
            out.push_back(*info);
        }
    };
    take(_lst_task_accept, false);
    take(_lst_task_complete, false);
    if (show_get_reward) take(_lst_task_get_reward_show, true);
    return out;
}

std::int64_t TaskProxy::getTaskConditionValue(int task_condition, bool is_daily) const {
    auto found = _dic_task_condition.find(task_condition);
    // A condition the server has not reported counts as no progress.
    if (found == _dic_task_condition.end()) return 0;
    return is_daily ? found->second.value_today() : found->second.value_all();
}

// A finished task of the type is enough. Daily and newbie-trial tasks also count an unclaimed
// activity chest, which hasRewardToReceive_byType leaves out.
bool TaskProxy::haveTypeTaskReward(TaskType type) const {
    if (_lst_typesCanReceive.contains(static_cast<int>(type))) return true;
    if (type == TaskType::DAILY) {
        if (!daily_active) return false;
        for (const auto& [id, chest] : TaskDailyActiveConfig::ConfigMap())
            if (chestOpen(chest->cfg_id, chest->active_value, *daily_active)) return true;
        return false;
    }
    if (type == TaskType::NEWBIE_TRIAL) return chestClaimable(type);
    return false;
}

bool TaskProxy::hasRewardToReceive_byType(int task_type) const { return _lst_typesCanReceive.contains(task_type); }

bool TaskProxy::isComplete(int cfg_id) const { return contains(_lst_task_complete, cfg_id); }
bool TaskProxy::isAccepted(int cfg_id) const { return contains(_lst_task_accept, cfg_id); }

bool TaskProxy::hasRewardOrBundleRP_newbieTrial(int day, int subtype) const {
    // Sales tasks are bundles to buy, not rewards; hasBundleShow_NewbieTrial covers them.
    if (subtype == static_cast<int>(TaskNewbieSubtype::SALES)) return false;
    auto by_day = _dic_newbie_trial_tasks.find(day);
    if (by_day == _dic_newbie_trial_tasks.end()) return false;
    const auto* list = by_day->second.find(subtype);
    if (!list) return false;
    return std::any_of(list->begin(), list->end(), [this](int id) { return isComplete(id); });
}

bool TaskProxy::hasRewardOrBundleRP_newbieTrial(int day) const {
    auto by_day = _dic_newbie_trial_tasks.find(day);
    if (by_day == _dic_newbie_trial_tasks.end()) return false;
    for (const auto& [subtype, ids] : by_day->second)
        if (hasRewardOrBundleRP_newbieTrial(day, subtype)) return true;
    return false;
}

bool TaskProxy::hasRewardOrBundleRP_newbieTrial() const { return haveTypeTaskReward(TaskType::NEWBIE_TRIAL); }

bool TaskProxy::hasBundleShow_NewbieTrial(int day) const {
    // Once the hint has been shown it stays off until the hot-activity rows are updated.
    if (newbieTrial_BundleRP_showed) return false;
    auto by_day = _dic_newbie_trial_tasks.find(day);
    if (by_day == _dic_newbie_trial_tasks.end()) return false;
    const auto* sales = by_day->second.find(static_cast<int>(TaskNewbieSubtype::SALES));
    if (!sales) return false;
    // An accepted bundle is one not yet complete, so a finished or claimed one gives no hint.
    return std::any_of(sales->begin(), sales->end(), [this](int id) { return isAccepted(id); });
}

bool TaskProxy::haveBundleRP_newBieBundle() const {
    if (newbieBundle_RP_showed) return false;
    for (const auto& info : getTaskInfoShowByType(static_cast<int>(TaskType::NEWBIE_BUNDLE), true, true))
        if (info->state == TaskState::ACCEPT) return true;
    return false;
}

bool TaskProxy::hasRewardToRecevice_newbieLoginIn() const { return haveTypeTaskReward(TaskType::NEWBIE_LOGIN); }

bool TaskProxy::hasRewardOrBundleShow_newbie() const {
    return hasRewardOrBundleRP_newbieTrial() || haveBundleRP_newBieBundle() || hasRewardToRecevice_newbieLoginIn();
}

// Shows one step of a chain at a time. With A, B and C in a row and only A claimed, A is hidden
// because B follows it, B is shown because A is claimed, and C waits for B. When all are claimed,
// C stays on show. The successor is looked for only in the given list.
bool TaskProxy::CheckNewbieTrialIsShow(int taskid, const TaskInfo& task, const std::vector<int>& taskIdList) const {
    if (task.state != TaskState::GET_REWARD) {
        if (task.task_id_before() == 0) return true;
        const TaskInfo* before = getTaskInfo(task.task_id_before());
        return before && before->state == TaskState::GET_REWARD;
    }
    for (int other : taskIdList) {
        const TaskInfo* info = getTaskInfo(other);
        if (info && info->task_id_before() == taskid) return false;
    }
    return true;
}

std::vector<TaskInfoPtr> TaskProxy::getNewbieTrialTask(int day) const {
    std::vector<TaskInfoPtr> out;
    auto by_day = _dic_newbie_trial_tasks.find(day);
    if (by_day == _dic_newbie_trial_tasks.end()) return out;
    for (const auto& [subtype, ids] : by_day->second)
        for (int id : ids) {
            // The chain test gets the ids of this day and subtype only, so a successor elsewhere
            // does not hide a claimed task.
            const auto* info = _dic_task_info.find(id);
            if (info && CheckNewbieTrialIsShow(id, **info, ids)) out.push_back(*info);
        }
    return out;
}

Tavrel::DateTime TaskProxy::newbie_end_time() const {
    // In the newbie record, dungeon_id_today is read as a Unix time in seconds: the end of the
    // newbie period.
    return Tavrel::TimeUtil::getDateTime(newbie_active ? newbie_active->dungeon_id_today() : 0);
}

std::int64_t TaskProxy::newbie_past_seconds() const {
    return static_cast<std::int64_t>(Tavrel::TimeUtil::now()) -
           Tavrel::TimeUtil::dateTimeParseUnixTimestamp(User::create_day);
}

std::int64_t TaskProxy::newbie_remaining_seconds() const {
    // Without a record the end is 0, so the result is far below zero and the period counts as
    // over.
    std::int64_t end = newbie_active ? newbie_active->dungeon_id_today() : 0;
    return end - Tavrel::TimeUtil::now();
}

bool TaskProxy::is_during_newbie() const {
    // The developer setting keeps the newbie period open whatever the end time.
    if (User::dev_info && User::dev_info->permanent_newbie_task()) return true;
    return newbie_remaining_seconds() > 0;
}

// Counts from 1 in full days since create_day: half a day past is day 1, three and a half days
// past is day 4.
int TaskProxy::newbie_day() const {
    std::int64_t past = newbie_past_seconds();
    // A clock behind the creation day gives day 1, not zero or a negative day.
    if (past < 0) past = 0;
    return static_cast<int>(past / Tavrel::TimeUtil::DAY_SECONDS) + 1;
}
