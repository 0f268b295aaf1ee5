// Gallery samples of the exploration board: its tab of the welfare centre over the sample world's game in
// progress, and its pop-ups, each over that tab.
#include "Game/Activity/ActivityScreens.h"
#include "Game/Activity/ui/WelfareCenterUIDialog.h"
#include "Game/Adventure/ui/TanxianDialogs.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"

namespace {
constexpr int kHeroExperienceCell = 7;  // 45 minutes of hero experience
void openBoard() { Tavrel::openScreen(WelfareCenterScreen{"1"}); }
}  // namespace

// The token on cell 7 with three of five stamina, the next point on its way.
GALLERY_SAMPLE_OF(WelfareCenterUIDialog, "board") { openBoard(); }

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
