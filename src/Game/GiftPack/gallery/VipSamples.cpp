// Gallery sample of the VIP dialog over the lobby, on the sample player's own level.
#include "Game/GiftPack/ui/VIPUIDialog.h"
#include "framework/ui/GallerySample.h"

GALLERY_SAMPLE(VIPUIDialog) { VIPUIDialog::Open(); }
