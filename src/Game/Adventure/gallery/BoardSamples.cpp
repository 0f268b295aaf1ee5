// Gallery samples of the exploration board's pop-ups, each over the welfare centre on the board's tab.
#include "Game/Activity/ActivityScreens.h"
#include "Game/Adventure/ui/TanxianDialogs.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"

namespace {
constexpr int kHeroExperienceCell = 7;  // 45 minutes of hero experience
void openBoard() { Tavrel::openScreen(WelfareCenterScreen{"1"}); }
}  // namespace

GALLERY_SAMPLE(TanxianGridUIDialog) {
    openBoard();
    TanxianGridUIDialog::Open(kHeroExperienceCell);
}

GALLERY_SAMPLE(TanxianCloseConfirmUIDialog) {
    openBoard();
    Tavrel::PopUpManager::instance().AddPopUp<TanxianCloseConfirmUIDialog>(
        {.show_mask = true, .click_mask_close = false, .mask_alpha = 0.5f});
}

GALLERY_SAMPLE(TanxianBuyStaminaUIDialog) {
    openBoard();
    TanxianBuyStaminaUIDialog::Open();
}
