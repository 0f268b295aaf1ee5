/*
 * Shows an activity offer with a count-down that ticks once a second between OnShow and OnHide.
 * The end time is read again from ActivityControll on every tick, so a changed config takes effect
 * at the next one. The buy button leads to the activity scene while the activity is open.
 */
#include "Game/Activity/EventBinglongUIDialog.h"

#include <algorithm>

#include "Game/Activity/ActivityControll.h"
#include "Game/Activity/ActivityUIScene.h"
#include "engine/text/Text.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/LogService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<EventBinglongUIDialog> kDialog{EventBinglongUIDialog::PREFAB_PATH};
}  // namespace

void EventBinglongUIDialog::OnAwake() {
    EventBinglongUIDialogGen::OnAwake();
    c_text_left_time->node()->setActive(false);
}

void EventBinglongUIDialog::OnShow() {
    EventBinglongUIDialogGen::OnShow();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &EventBinglongUIDialog::UpdateShowTime});
}

void EventBinglongUIDialog::OnHide() {
    EventBinglongUIDialogGen::OnHide();
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &EventBinglongUIDialog::UpdateShowTime});
}

void EventBinglongUIDialog::UpdateShowTime() {
    const auto& global = ActivityControll::Instance().GetActivityTplGlobalConfig();
    // Without a config the end time counts as 0, so the difference is negative, is raised to 0 and
    // the tick closes the pop-ups.
    int seconds = std::max(0, (global ? global->end_time() : 0) - Tavrel::TimeUtil::now());
    if (seconds == 0) {
        Tavrel::PopUpManager::instance().RemoveAllPopUp();
        return;
    }
    // Whole days are split off first: 93784 seconds give 1 day and 7384 seconds, shown as
    // 02:03:04.
    c_text_left_time->setText(
        Lang::format("ACTIVITY_SUMMON_TIME", seconds / 86400,
                     Tavrel::TimeUtil::GetTimeStrHHMMSS(seconds % 86400, ":", ":", "", false, false, "")));
    c_text_left_time->node()->setActive(true);
}

void EventBinglongUIDialog::_OnClickButton_buy() {
    EventBinglongUIDialogGen::_OnClickButton_buy();
    // When the activity is closed, the click ends here: the dialog stays up and no click is
    // logged.
    if (!ActivityControll::Instance().CheckActivityIsOpen()) return;
    ActivityUIScene::Open();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
    Tavrel::LogService::LogButtonClick("mainpush_longhunsummon_in");
}

void EventBinglongUIDialog::_OnClickButton_close() {
    EventBinglongUIDialogGen::_OnClickButton_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
