// Gallery samples of the VIP dialog over the lobby, on the sample player's own level and on the first level's page
// with its package on sale.
#include "Game/GiftPack/ui/VIPUIDialog.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/UIManager.h"

GALLERY_SAMPLE(VIPUIDialog) { VIPUIDialog::Open(); }

GALLERY_SAMPLE_OF(VIPUIDialog, "package") {
    VIPUIDialog::Open();
    if (auto* dialog = Tavrel::UIManager::instance().GetUI<VIPUIDialog>()) {
        dialog->privilegeVipLevel = 0;
        dialog->refreshPrivilegePanel(false);
    }
}
