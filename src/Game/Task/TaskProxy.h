#pragma once
// The player's tasks: one TaskInfo per task id, the condition counters the server keeps, and the activity
// records of the daily tasks, the newbie trial, the qmkh tab and the returning-player trial. The server says
// what the player has done; the store judges from the counters and the rows which tasks are in progress,
// claimable or claimed, after every condition or task-info reply (then TASK_UPDATE and the task red dots,
// once the first task-info reply has come). Features list their own type with getTaskInfoShowByType.
//
// Task infos are never removed and keep the order they were made in; rows may be replaced at run time.
// The newbie and returning-player chests and the returning-player activity belong to their features, which
// plug them in (setChestSource, setUserBackActivity). Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Game/Task/TaskConfig.h"
#include "TaskProtocol.pb.h"
#include "engine/core/Any.h"
#include "engine/core/Object.h"
#include "engine/util/OrderedMap.h"
#include "framework/core/TimeUtil.h"
#include "protocol/ServerShared.h"

class TaskInfo {
  public:
    explicit TaskInfo(int cfg_id) : cfg_id(cfg_id) {}

    const int cfg_id;
    TaskConfigPtr config;
    ServerShared::TaskState state = ServerShared::TaskState::NONE;
    std::int32_t state_change_time = 0;

    int task_type() const { return config ? config->task_type : 0; }
    int level_min_need() const { return config ? config->level_min_need : 0; }
    int task_id_before() const { return config ? config->task_id_before : -1; }
    int task_id_after() const { return config ? config->task_id_after : -1; }
    int task_group() const { return config ? config->task_group : 0; }
    int task_index() const { return config ? config->task_index : 0; }
    int task_condition() const { return config ? config->task_condition : 0; }
    std::int64_t task_value() const { return config ? config->task_value : 0; }

    void unpackInfo(const ProtoMessage::MsgTaskInfo& msg_info);
    bool isRewardReceived() const { return state == ServerShared::TaskState::GET_REWARD; }
    // Display order: claimable, in progress, claimed; tasks without a link first; then group, then id.
    int CompareTo(const TaskInfo& other) const;
};
using TaskInfoPtr = std::shared_ptr<TaskInfo>;

// A strict weak order for std::stable_sort over CompareTo.
inline bool taskDisplayOrder(const TaskInfoPtr& a, const TaskInfoPtr& b) { return a->CompareTo(*b) < 0; }

class TaskProxy : public engine::Object {
  public:
    // An activity chest of another feature's chest table.
    struct Chest {
        int cfg_id = 0;
        int active_value = 0;
        int group = 0;
    };
    using ChestSource = std::function<std::vector<Chest>()>;

    static TaskProxy& getInstance();

    // Wires the store to the level change and the hot-activity rows; attaches every row at once.
    void initialize();
    void onTaskConditionChange(const ProtoMessage::MsgTaskConditionResult& result);
    void onTaskInfoResult(const ProtoMessage::MsgTaskInfoResult& result);

    const TaskInfo* getTaskInfo(int cfg_id) const;
    std::vector<TaskInfoPtr> getTaskInfoShowByType(int task_type, bool show_get_reward, bool show_all_in_group) const;
    std::int64_t getTaskConditionValue(int task_condition, bool is_daily) const;
    std::int64_t getTaskConditionValue(ServerShared::TaskCondition task_condition, bool is_daily) const {
        return getTaskConditionValue(static_cast<int>(task_condition), is_daily);
    }

    bool haveTypeTaskReward(ServerShared::TaskType type) const;
    bool hasRewardToReceive_byType(int task_type) const;

    std::vector<TaskInfoPtr> getNewbieTrialTask(int day) const;
    bool hasRewardOrBundleShow_newbie() const;
    bool hasRewardOrBundleRP_newbieTrial() const;
    bool hasRewardOrBundleRP_newbieTrial(int day) const;
    bool hasRewardOrBundleRP_newbieTrial(int day, int subtype) const;
    bool hasRewardToRecevice_newbieLoginIn() const;
    bool haveBundleRP_newBieBundle() const;
    bool hasBundleShow_NewbieTrial(int day) const;

    // The newbie period; without a newbie record it ended at the epoch.
    Tavrel::DateTime newbie_end_time() const;
    std::int64_t newbie_past_seconds() const;
    std::int64_t newbie_remaining_seconds() const;
    bool is_during_newbie() const;
    // The player's newbie day: 1 on the day the account was made.
    int newbie_day() const;

    // Newbie day -> subtype -> task ids; the subtypes of a day in the order their first task came in the store.
    using NewbieTrialTasks = std::map<int, engine::OrderedMap<int, std::vector<int>>>;
    const NewbieTrialTasks& dic_newbie_trial_tasks() const { return _dic_newbie_trial_tasks; }

    // Chest tables of the newbie trial (by group) and the returning-player trial.
    static void setChestSource(ServerShared::TaskType type, ChestSource source);
    // Whether the returning-player activity runs, and its current day.
    static void setUserBackActivity(std::function<bool()> is_open, std::function<int()> day_cur);

    std::optional<ProtoMessage::MsgTaskActiveInfo> daily_active, newbie_active, qmkh_active, user_back_active;
    bool newbieBundle_RP_showed = false;
    bool newbieTrial_BundleRP_showed = false;

    // The id lists of the last judgment, for the screens and tests.
    const std::vector<int>& lst_task_accept() const { return _lst_task_accept; }
    const std::vector<int>& lst_task_complete() const { return _lst_task_complete; }
    const std::vector<int>& lst_task_get_reward_show() const { return _lst_task_get_reward_show; }

  private:
    TaskProxy() = default;
    void _UpdateTaskConfig(const engine::Any& = {});
    void settleNewbieTrialTasks();
    TaskInfo& _getTaskInfo(int cfg_id);
    void _updateTaskInfo(const engine::Any& = {});
    bool _ifTaskInfoAccept(TaskInfo& task_info, int user_level);
    bool _ifTaskInfoComplete(TaskInfo& task_info, bool is_daily);
    bool _ifTaskInfoGetRewardShow(const TaskInfo& task_info);
    bool CheckNewbieTrialIsShow(int taskid, const TaskInfo& task, const std::vector<int>& taskIdList) const;
    bool _CheckUserBackActiveRedDot() const;
    bool chestClaimable(ServerShared::TaskType type) const;
    void postRedDots(const std::set<int>& user_back_days);
    void _checkPassportBind();
    bool isComplete(int cfg_id) const;
    bool isAccepted(int cfg_id) const;

    std::map<int, ProtoMessage::MsgTaskCondition> _dic_task_condition;
    engine::OrderedMap<int, TaskInfoPtr> _dic_task_info;
    std::vector<int> _lst_task_accept, _lst_task_complete, _lst_task_get_reward_show;
    std::set<int> _lst_typesCanReceive;
    NewbieTrialTasks _dic_newbie_trial_tasks;
    std::map<int, int> _dic__task_group__max_get_reward_index;
    bool _if_task_info_get = false;
    bool _initialized = false;
};
