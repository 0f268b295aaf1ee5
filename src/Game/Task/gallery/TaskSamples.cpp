// Gallery samples of the task dialog's three tabs, over the sample player's tasks: the main tab with two tasks
// to claim, the daily tab with its activity bar and chests, and the achievements.
#include <algorithm>
#include <cstdint>
#include <string>

#include "Game/Task/TaskConfig.h"
#include "Game/Task/TaskProxy.h"
#include "Game/Task/TaskScreens.h"
#include "Game/Task/ui/TaskUIDialog.h"
#include "framework/ui/GallerySample.h"
#include "protocol/ServerShared.h"

GALLERY_SAMPLE(TaskUIDialog) { TaskUIDialog::Open(std::to_string(static_cast<int>(TaskTab::MAIN))); }
GALLERY_SAMPLE_OF(TaskUIDialog, "daily") { TaskUIDialog::Open(std::to_string(static_cast<int>(TaskTab::DAILY))); }
// The day's tasks done and claimed one after another until their points reach the last chest: the points read 100,
// three figures, each claimed task's own added up, beside the last chest open to claim; the tasks left show under
// way.
GALLERY_SAMPLE_OF(TaskUIDialog, "daily-full") {
    auto& tasks = TaskProxy::getInstance();
    const int top = TaskDailyActiveConfig::getManager().active_max;
    const auto daily = tasks.getTaskInfoShowByType(static_cast<int>(ServerShared::TaskType::DAILY), true, true);
    int points = 0;
    for (const auto& task : daily)
        if (task->isRewardReceived() && task->config) points += task->config->active_value;
    // The counters that the tasks claimed count reach their goals; the claims' reply marks them claimed.
    ProtoMessage::MsgTaskConditionResult done, undone;
    ProtoMessage::MsgTaskInfoResult claimed, unclaimed;
    for (const auto& task : daily) {
        if (points >= top) break;
        if (task->isRewardReceived() || !task->config) continue;
        const int condition = task->task_condition();
        const std::int64_t today = tasks.getTaskConditionValue(condition, true);
        const std::int64_t all = tasks.getTaskConditionValue(condition, false);
        auto* counted = done.add_task_conditions();
        counted->set_type(condition);
        counted->set_value_today(std::max(today, task->task_value()));
        counted->set_value_all(std::max(all, task->task_value()));
        auto* before = undone.add_task_conditions();
        before->set_type(condition);
        before->set_value_today(today);
        before->set_value_all(all);
        auto* was = unclaimed.add_task_infos();
        was->set_task_id(task->cfg_id);
        was->set_state(static_cast<int32_t>(task->state));
        was->set_state_change_time(task->state_change_time);
        auto* now = claimed.add_task_infos();
        now->set_task_id(task->cfg_id);
        now->set_state(static_cast<int32_t>(ServerShared::TaskState::GET_REWARD));
        points += task->config->active_value;
    }
    // The replies carry the activity records as they stand, the day's with the points the claims gave.
    const auto records = [&](auto& result, bool claims) {
        if (tasks.daily_active) *result.mutable_daily_active() = *tasks.daily_active;
        if (tasks.newbie_active) *result.mutable_newbie_active() = *tasks.newbie_active;
        if (tasks.qmkh_active) *result.mutable_qmkh_active() = *tasks.qmkh_active;
        if (tasks.user_back_active) *result.mutable_user_back_active() = *tasks.user_back_active;
        if (claims) result.mutable_daily_active()->set_active_value(points);
    };
    records(undone, false);
    records(unclaimed, false);
    records(done, true);
    records(claimed, true);
    tasks.onTaskConditionChange(done);
    tasks.onTaskInfoResult(claimed);
    Tavrel::gallery::undoOnClose([undone, unclaimed] {
        TaskProxy::getInstance().onTaskInfoResult(unclaimed);
        TaskProxy::getInstance().onTaskConditionChange(undone);
    });
    TaskUIDialog::Open(std::to_string(static_cast<int>(TaskTab::DAILY)));
}
GALLERY_SAMPLE_OF(TaskUIDialog, "achievements") {
    TaskUIDialog::Open(std::to_string(static_cast<int>(TaskTab::ACHIEVEMENT)));
}
