// Gallery samples of the update screens.
#include "framework/ui/GallerySample.h"
#include "update/UpdateScreens.h"
#include "update/VersionLang.h"

GALLERY_SAMPLE(Tavrel::VersionConfirmUIDialog) {
    Tavrel::VersionConfirmUIDialog::ShowConfirm(
        VersionLang::get("VERSION_CHECK_WEB_DATA_ERROR"), [] {}, {}, true, "", "", "ALERT");
}
