// Gallery samples of the holiday screens, over the sample world's two holiday events as login fetched them: each
// scene on its login tab, the login posters, and the custom gift and exchange dialogs over their scene.
#include "Game/Holiday/ui/ActivityHolidayCopyUIScene.h"
#include "Game/Holiday/ui/ActivityHolidayUIScene.h"
#include "Game/Holiday/ui/HolidayCustomGift.h"
#include "Game/Holiday/ui/HolidayDialogs.h"
#include "Game/Holiday/ui/HolidayExchangeDialog.h"
#include "Game/Holiday/ui/HolidayLoginFace.h"
#include "framework/ui/GallerySample.h"

namespace {

void openExchange(HolidayEventId event) {
    HolidayEvent& holiday = HolidayEvent::get(event);
    openHolidayScene(event, static_cast<int>(ActivityHolidayTab::GOODS_EXCHANGE));
    const auto& rows = holiday.config.dic__cfg_id__goods_exchange_config;
    if (rows.empty()) return;
    const auto& [id, row] = *rows.begin();
    const int32_t* done = holiday.proxy.dic__cfg_id__goods_exchange_count.find(id);
    openHolidayExchange(event, row, done ? *done : 0);
}

void openCustom(HolidayEventId event) {
    openHolidayScene(event, static_cast<int>(ActivityHolidayTab::GIFT));
    for (const auto& [id, gift] : HolidayEvent::get(event).config.dic__cfg_id__gift_config)
        if (gift->gift_config_id() != 0) return openHolidayCustomGift(event, gift->gift_config_id(), 0, {});
}

}  // namespace

GALLERY_SAMPLE(ActivityHolidayUIScene) { ActivityHolidayUIScene::Open("-1"); }
GALLERY_SAMPLE(ActivityHolidayCopyUIScene) { ActivityHolidayCopyUIScene::Open("-1"); }
GALLERY_SAMPLE(HolidayLoginFaceUIDialog) { openHolidayLoginFace(HolidayEventId::HOLIDAY); }
GALLERY_SAMPLE(HolidayCopyLoginFaceUIDialog) { openHolidayLoginFace(HolidayEventId::COPY); }
GALLERY_SAMPLE(CustomizeGiftUIDialog) { openCustom(HolidayEventId::HOLIDAY); }
GALLERY_SAMPLE(ActivityHolidayCopyCustomizeGiftUIDialog) { openCustom(HolidayEventId::COPY); }
GALLERY_SAMPLE(ExchangeHolidayUIDialog) { openExchange(HolidayEventId::HOLIDAY); }
GALLERY_SAMPLE(ExchangeHolidayCopyUIDialog) { openExchange(HolidayEventId::COPY); }
