// Gallery samples of the alerts and confirmations, with texts the game shows in them.
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/AlertDialogs.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

// The question with a link that the game asks in it: the terms of service to agree to before playing, over the
// login page where it is asked.
GALLERY_SAMPLE(Tavrel::LinkConfirmUIDialog) {
    Tavrel::SceneManager::instance().pushScene("LoginUIScene");
    Prompt::LinkOKCancel options;
    options.close_btn_visible = false;
    options.click_mask_close = false;
    Prompt::alertLinkOKCancel(Lang::get("KOR_AGREEMENT"), {}, options);
}

// A confirmation waits its turn for a page to show on: the lobby, as when armor is sold from it.
GALLERY_SAMPLE(Tavrel::ConfirmDialog) {
    Tavrel::SceneManager::instance().pushScene("LobbyUIScene");
    Prompt::alertOKCancel(Lang::get("ARMOR_SELL_REQUEST"));
}

GALLERY_SAMPLE(Tavrel::AlertEmptyUIDialog) {
    auto* alert = Tavrel::UIManager::instance().LoadUI<Tavrel::AlertEmptyUIDialog>();
    if (!alert) return;
    alert->setTitle(Lang::get("ALERT"));
    alert->setText(Lang::get("NET_DISCONNECT_TIPS"));
    Tavrel::PopUpManager::instance().AddPopUp(alert);
}
