// Gallery samples of the timed-event screens: each dialog on another tab than its first, over the sample world's
// events.
#include "Game/TimedEvent/ui/EventGodTreasureHouseUITpl.h"
#include "Game/TimedEvent/ui/EventLuckyPlaceUIDialog.h"
#include "Game/TimedEvent/ui/EventLuckyPlaceWheelUITpl.h"
#include "Game/TimedEvent/ui/EventUIDialog.h"
#include "framework/ui/GallerySample.h"

// The goddess's daily shop, which asks the server for its counts.
GALLERY_SAMPLE(EventUIDialog) { EventUIDialog::Open("1"); }

// The treasure house's best prizes, over the goddess's treasure tab whose prize button opens them.
GALLERY_SAMPLE(EventTreasureHouseRewardUIDialog) {
    EventUIDialog::Open("2");
    EventTreasureHouseRewardUIDialog::Open();
}

// The lucky place's gifts.
GALLERY_SAMPLE(EventLuckyPlaceUIDialog) { EventLuckyPlaceUIDialog::Open("33"); }

// The wheel's spin gifts, over the wheel tab whose gift button opens them.
GALLERY_SAMPLE(EventLuckyPlaceWheelGiftUIDialog) {
    EventLuckyPlaceUIDialog::Open("32");
    EventLuckyPlaceWheelGiftUIDialog::Open();
}
