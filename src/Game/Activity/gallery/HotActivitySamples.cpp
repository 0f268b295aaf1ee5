// Gallery samples of the hot activity screens, over the sample world's hot activities (asked at login).
#include "Game/Activity/ui/EventBinglongUIDialog.h"
#include "Game/Activity/ui/HotActivityUIScene.h"
#include "Game/Activity/ui/HotActivityWishRank.h"
#include "Game/Activity/ui/UnlockAdvancedWishUIDialog.h"
#include "Game/Task/TaskProxy.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"

namespace {
void openWishTab() {
    HotActivityProxy::getInstance().current_show_activity = ActivityHotId::WISH_GEM;
    HotActivityUIScene::Open();
}
}  // namespace

GALLERY_SAMPLE(HotActivityUIScene) { openWishTab(); }

// The top-up days tab of a player who has topped up today: its tip says so in full, and the next day's icons hide.
GALLERY_SAMPLE_OF(HotActivityUIScene, "top-up-today") {
    auto& tasks = TaskProxy::getInstance();
    const auto condition = [&](std::int64_t today) {
        ProtoMessage::MsgTaskConditionResult pushed;
        auto* row = pushed.add_task_conditions();
        row->set_type(HotActivity::kChargeKeepCondition);
        row->set_value_all(tasks.getTaskConditionValue(HotActivity::kChargeKeepCondition, false));
        row->set_value_today(today);
        // A counters push carries the activity records too, as the player holds them, so the daily tab shown later in
        // the run still reads the day's points and chests.
        if (tasks.daily_active) *pushed.mutable_daily_active() = *tasks.daily_active;
        if (tasks.qmkh_active) *pushed.mutable_qmkh_active() = *tasks.qmkh_active;
        if (tasks.user_back_active) *pushed.mutable_user_back_active() = *tasks.user_back_active;
        return pushed;
    };
    const auto before = condition(tasks.getTaskConditionValue(HotActivity::kChargeKeepCondition, true));
    tasks.onTaskConditionChange(condition(1));
    Tavrel::gallery::undoOnClose([before] { TaskProxy::getInstance().onTaskConditionChange(before); });
    HotActivityProxy::getInstance().current_show_activity = ActivityHotId::CHARGE_KEEP;
    HotActivityUIScene::Open();
}

GALLERY_SAMPLE(ActivityHotWishRankUIDialog) {
    openWishTab();
    if (const auto* config = HotActivityConfigManager::getInstance().GetActivityOpenTimeConfig(ActivityHotId::WISH_GEM))
        ActivityHotWishRankUIDialog::Open(config->cfg_id());
}

GALLERY_SAMPLE(ActivityHotWishRankRewardUIDialog) {
    openWishTab();
    ActivityHotWishRankRewardUIDialog::Open(ActivityHotId::WISH_GEM);
}

GALLERY_SAMPLE(EventBinglongUIDialog) { Tavrel::PopUpManager::instance().AddPopUp<EventBinglongUIDialog>(); }
// Its count-down shows at the first tick, a second after the opening.
GALLERY_OPENING(EventBinglongUIDialog, Tavrel::gallery::framesOf(1));

// Over the hot events' gem wish tab, whose unlock button opens it, with the sample world's locked track.
GALLERY_SAMPLE(UnlockAdvancedWishUIDialog) {
    HotActivityProxy::getInstance().current_show_activity = ActivityHotId::WISH_GEM;
    HotActivityUIScene::Open();
    UnlockAdvancedWishUIDialog::Open(static_cast<int>(ActivityHotId::WISH_GEM));
}
