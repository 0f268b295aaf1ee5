/*
 * Ties the offer pop-up to the activity centre, whose global configuration gives the end time.
 */
#include "Game/Activity/ui/EventBinglongUIDialog.h"

#include "Game/Activity/ActivityControll.h"
#include "Game/Activity/ui/ActivityUIScene.h"
#include "framework/net/LogService.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<EventBinglongUIDialog> kDialog{EventBinglongUIDialog::PREFAB_PATH};
}  // namespace

int EventBinglongUIDialog::offerEndTime() const {
    const auto& global = ActivityControll::Instance().GetActivityTplGlobalConfig();
    // Without a configuration the end time is 0.
    return global ? global->end_time() : 0;
}

void EventBinglongUIDialog::_OnClickButton_buy() {
    EventBinglongUIDialogGen::_OnClickButton_buy();
    // When the centre is closed the click stops here: the pop-up stays and no click is logged.
    if (!ActivityControll::Instance().CheckActivityIsOpen()) return;
    ActivityUIScene::Open();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
    Tavrel::LogService::LogButtonClick("mainpush_longhunsummon_in");
}

void EventBinglongUIDialog::_OnClickButton_close() {
    EventBinglongUIDialogGen::_OnClickButton_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
