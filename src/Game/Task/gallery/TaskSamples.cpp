// Gallery samples of the task dialog's three tabs, over the sample player's tasks: the main tab with two tasks
// to claim, the daily tab with its activity bar and chests, and the achievements.
#include <string>

#include "Game/Task/TaskProxy.h"
#include "Game/Task/TaskScreens.h"
#include "Game/Task/ui/TaskUIDialog.h"
#include "framework/ui/GallerySample.h"

GALLERY_SAMPLE(TaskUIDialog) { TaskUIDialog::Open(std::to_string(static_cast<int>(TaskTab::MAIN))); }
GALLERY_SAMPLE_OF(TaskUIDialog, "daily") { TaskUIDialog::Open(std::to_string(static_cast<int>(TaskTab::DAILY))); }
// A day's tasks all done: the points read 100, three figures, beside the last chest open to claim.
GALLERY_SAMPLE_OF(TaskUIDialog, "daily-full") {
    auto& tasks = TaskProxy::getInstance();
    const auto records = [&](int32_t points) {
        ProtoMessage::MsgTaskConditionResult pushed;
        if (tasks.daily_active) *pushed.mutable_daily_active() = *tasks.daily_active;
        pushed.mutable_daily_active()->set_active_value(points);
        if (tasks.qmkh_active) *pushed.mutable_qmkh_active() = *tasks.qmkh_active;
        if (tasks.user_back_active) *pushed.mutable_user_back_active() = *tasks.user_back_active;
        return pushed;
    };
    const auto before = records(tasks.daily_active ? tasks.daily_active->active_value() : 0);
    tasks.onTaskConditionChange(records(100));
    Tavrel::gallery::undoOnClose([before] { TaskProxy::getInstance().onTaskConditionChange(before); });
    TaskUIDialog::Open(std::to_string(static_cast<int>(TaskTab::DAILY)));
}
GALLERY_SAMPLE_OF(TaskUIDialog, "achievements") {
    TaskUIDialog::Open(std::to_string(static_cast<int>(TaskTab::ACHIEVEMENT)));
}
