// Gallery samples of the update screens.
#include "framework/ui/GallerySample.h"
#include "framework/ui/SceneManager.h"
#include "update/UpdateScreens.h"
#include "update/UpdateViews.h"
#include "update/VersionLang.h"

// Every start-up question is asked over the login page.
GALLERY_SAMPLE(Tavrel::VersionConfirmUIDialog) {
    Tavrel::SceneManager::instance().pushScene("LoginUIScene");
    Tavrel::VersionConfirmUIDialog::ShowConfirm(
        VersionLang::get("VERSION_CHECK_WEB_DATA_ERROR"), [] {}, {}, true, "", "", "ALERT");
}

// An extra pack started in the lobby, as its controller drives the dialog: the second of five files, 12.5 of
// 30 MB in.
GALLERY_SAMPLE(Tavrel::views::ExtraVersionDownloadUIDialog) {
    auto& dialog = Tavrel::ExtraVersionDownloadUIDialog::Instance();
    dialog.Init(Tavrel::LoadType::Download);
    dialog.SetFileCount(2, 5);
    dialog.ShowProgress();
    dialog.UpdateProgress(0.42f, 12.5f, 30.f);
}
