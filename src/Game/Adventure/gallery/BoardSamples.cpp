// Gallery samples of the exploration board: its tab of the welfare centre over the sample world's game in
// progress, and its pop-ups, each over that tab.
#include "Game/Activity/ActivityScreens.h"
#include "Game/Activity/ui/WelfareCenterUIDialog.h"
#include "Game/Adventure/CheckerboardProxy.h"
#include "Game/Adventure/ui/TanxianDialogs.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"

namespace {
constexpr int kHeroExperienceCell = 7;    // 45 minutes of hero experience
constexpr int kSinceLastPoint = 20 * 60;  // the next point comes ten minutes after the sample opens

// The board as the login brought it, with its last point counted from the sample's own opening rather than from
// the login: the count-down to the next point then reads the same however long the screens before it took.
void openBoard() {
    auto& board = CheckerboardProxy::Instance();
    if (board.CheckerboardInfo) {
        ProtoMessage::MsgCheckerboardInfoResult result;
        *result.mutable_checkerboard_info() = *board.CheckerboardInfo;
        result.mutable_checkerboard_info()->set_refresh_time(
            static_cast<int32_t>(Tavrel::TimeUtil::now() - kSinceLastPoint));
        board.UpdateCheckerboardInfo(result);
    }
    Tavrel::openScreen(WelfareCenterScreen{"1"});
}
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
