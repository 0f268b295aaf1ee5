// Gallery sample of the privilege centre over the lobby, on the sample player's monthly card.
#include "Game/GiftPack/ui/PrivilegeCenterUIDialog.h"
#include "framework/ui/GallerySample.h"

GALLERY_SAMPLE(PrivilegeCenterUIDialog) { PrivilegeCenterUIDialog::Open("1"); }
