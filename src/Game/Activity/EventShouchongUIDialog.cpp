/*
 * Shows the first-charge rebate offer with a count-down that ticks once a second between OnShow
 * and OnHide. Each tick reads the end time from ActivityControll anew, and the buy button leads to
 * a panel of the package centre while the rebate is open.
 */
#include "Game/Activity/EventShouchongUIDialog.h"

#include <algorithm>

#include "Game/Activity/ActivityControll.h"
#include "Game/GiftPack/PackageCenterUIScene.h"
#include "engine/text/Text.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/LogService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<EventShouchongUIDialog> kDialog{EventShouchongUIDialog::PREFAB_PATH};
// The package centre takes its panel as text, so this number goes through std::to_string before
// Open.
constexpr int kGoldChargePanel = 1;
}  // namespace

void EventShouchongUIDialog::OnAwake() {
    EventShouchongUIDialogGen::OnAwake();
    c_text_left_time->node()->setActive(false);
}

void EventShouchongUIDialog::OnShow() {
    EventShouchongUIDialogGen::OnShow();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &EventShouchongUIDialog::UpdateShowTime});
}

void EventShouchongUIDialog::OnHide() {
    EventShouchongUIDialogGen::OnHide();
    // Must name the same object and method as the registration in OnShow, so that the tick stops
    // while the dialog is hidden.
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &EventShouchongUIDialog::UpdateShowTime});
}

void EventShouchongUIDialog::UpdateShowTime() {
    auto config = ActivityControll::Instance().GetActivityFirstChargeBackConfi();
    // An end time of 0 or one already past is raised to 0 here and closes the pop-ups below.
    int seconds = std::max(0, config.end_time() - Tavrel::TimeUtil::now());
    if (seconds <= 0) {
        Tavrel::PopUpManager::instance().RemoveAllPopUp();
        return;
    }
    c_text_left_time->setText(
        Lang::format("ACTIVITY_SUMMON_TIME", seconds / 86400,
                     Tavrel::TimeUtil::GetTimeStrHHMMSS(seconds % 86400, ":", ":", "", false, false, "")));
    c_text_left_time->node()->setActive(true);
}

void EventShouchongUIDialog::_OnClickButton_buy() {
    EventShouchongUIDialogGen::_OnClickButton_buy();
    if (!ActivityControll::Instance().CheckActivityFirstChargeBackOpen()) return;
    // The dialog is taken down before the package centre opens; the lines after this use no member
    // of it.
    Tavrel::PopUpManager::instance().RemovePopUp(this);
    PackageCenterUIScene::Open(std::to_string(kGoldChargePanel));
    Tavrel::LogService::LogButtonClick("mainpush_diamondrebate_in");
}

void EventShouchongUIDialog::_OnClickButton_close() {
    EventShouchongUIDialogGen::_OnClickButton_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
