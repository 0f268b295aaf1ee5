/*
 * Ties the offer pop-up to the first-charge configuration and leads a buy click to the package
 * centre.
 */
#include "Game/Activity/ui/EventShouchongUIDialog.h"

#include "Game/Activity/ActivityControll.h"
#include "Game/GiftPack/GiftPackScreens.h"
#include "framework/net/LogService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<EventShouchongUIDialog> kDialog{EventShouchongUIDialog::PREFAB_PATH};
constexpr int kGoldChargePanel = 1;
}  // namespace

int EventShouchongUIDialog::offerEndTime() const {
    return ActivityControll::Instance().GetActivityFirstChargeBackConfi().end_time();
}

void EventShouchongUIDialog::_OnClickButton_buy() {
    EventShouchongUIDialogGen::_OnClickButton_buy();
    // Outside the offer's window the click stops here, leaving the pop-up in place and logging
    // nothing.
    if (!ActivityControll::Instance().CheckActivityFirstChargeBackOpen()) return;
    Tavrel::PopUpManager::instance().RemovePopUp(this);
    // The screen takes its panel as text, so the number 1 is passed as "1".
    Tavrel::openScreen(PackageCenterScreen{std::to_string(kGoldChargePanel)});
    Tavrel::LogService::LogButtonClick("mainpush_diamondrebate_in");
}

void EventShouchongUIDialog::_OnClickButton_close() {
    EventShouchongUIDialogGen::_OnClickButton_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
