// Gallery samples of the privilege centre over the lobby: on the sample player's monthly card, and on the growth
// fund with its hero beside the price.
#include <string>

#include "Game/GiftPack/ui/PrivilegeCenterUIDialog.h"
#include "framework/ui/GallerySample.h"

GALLERY_SAMPLE(PrivilegeCenterUIDialog) { PrivilegeCenterUIDialog::Open("1"); }
GALLERY_SAMPLE_OF(PrivilegeCenterUIDialog, "growth") {
    PrivilegeCenterUIDialog::Open(std::to_string(static_cast<int>(PrivilegeTab::GROWTH)));
}
