// Gallery sample of the VIP dialog over the lobby, on the sample player's own level.
#include "Game/GiftPack/VIPUIDialog.h"
#include "framework/ui/GallerySample.h"

GALLERY_SAMPLE(VIPUIDialog) { VIPUIDialog::Open(); }
