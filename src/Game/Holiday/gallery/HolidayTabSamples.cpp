// Gallery samples of the holiday events' drop-summon dialogs and boss scenes, over the sample world's holiday
// state: the dialogs open over their event's scene at the drop-summon tab, the boss scene shows line 1's current
// boss.
#include "Game/Holiday/HolidayEvent.h"
#include "Game/Holiday/ui/HolidayBossScreens.h"
#include "Game/Holiday/ui/HolidayDropSummonScreens.h"
#include "Game/Holiday/ui/HolidayScene.h"
#include "Game/Shop/ui/ShopDialogs.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/UIManager.h"

namespace {

void dropSummonTab(HolidayEventId event) { openHolidayScene(event, static_cast<int>(ActivityHolidayTab::DROP_SUMMON)); }

int32_t currentBoss(HolidayEventId event) { return HolidayEvent::get(event).proxy.GetOneTypeCurBossState(1).first; }

}  // namespace

GALLERY_SAMPLE(ActvityHolidayDropSummonShopUIDialog) {
    dropSummonTab(HolidayEventId::HOLIDAY);
    ActvityHolidayDropSummonShopUIDialog::Open();
}

// The count dialog as the point shop's first cell opens it, priced in the shop's points.
GALLERY_SAMPLE_OF(ShopBuyCountConfirmUIDialog, "holiday") {
    dropSummonTab(HolidayEventId::HOLIDAY);
    ActvityHolidayDropSummonShopUIDialog::Open();
    auto* shop = Tavrel::UIManager::instance().GetUI<ActvityHolidayDropSummonShopUIDialog>();
    if (!shop || shop->rows().empty()) return;
    if (auto* cell = shop->rows().front()->cell(0)) cell->OnPointerClick();
}

GALLERY_SAMPLE(ActvityHolidayCopyDropSummonShopUIDialog) {
    dropSummonTab(HolidayEventId::COPY);
    ActvityHolidayCopyDropSummonShopUIDialog::Open();
}

GALLERY_SAMPLE(ActivityHolidayDropSummonRankUIDialog) {
    dropSummonTab(HolidayEventId::HOLIDAY);
    ActivityHolidayDropSummonRankUIDialog::Open(HolidayEvent::holiday().config.activity_id);
}

GALLERY_SAMPLE(ActivityHolidayCopyDropSummonRankUIDialog) {
    dropSummonTab(HolidayEventId::COPY);
    ActivityHolidayCopyDropSummonRankUIDialog::Open(HolidayEvent::copy().config.activity_id);
}

GALLERY_SAMPLE(ActivityHolidayDropSummonRankRewardUIDialog) {
    dropSummonTab(HolidayEventId::HOLIDAY);
    ActivityHolidayDropSummonRankRewardUIDialog::Open();
}

GALLERY_SAMPLE(ActivityHolidayCopyDropSummonRankRewardUIDialog) {
    dropSummonTab(HolidayEventId::COPY);
    ActivityHolidayCopyDropSummonRankRewardUIDialog::Open();
}

GALLERY_SAMPLE(ActivityHolidayBossUIScene) { ActivityHolidayBossUIScene::Open(currentBoss(HolidayEventId::HOLIDAY)); }

GALLERY_SAMPLE(ActivityHolidayCopyBossUIScene) {
    ActivityHolidayCopyBossUIScene::Open(currentBoss(HolidayEventId::COPY));
}
