// Gallery samples of the outfit screens, over the sample player's outfits.
#include "Game/Skin/HeroDressProxy.h"
#include "Game/Skin/ui/DressBagUIDialog.h"
#include "Game/Skin/ui/DressDialogs.h"
#include "Game/Skin/ui/HeroDressStrengthenUIScene.h"
#include "framework/ui/GallerySample.h"

namespace {
// The main hero's ember crown (worn, level 3, the ember set's two-piece bonus reached).
constexpr const char* kWornCrown = "d-0001";
}  // namespace

GALLERY_SAMPLE(HeroDressInfoUIDialog) {
    if (auto dress = HeroDressProxy::getInstance().GetDress(kWornCrown)) HeroDressInfoUIDialog::Open(dress);
}

// The spare tops; none is orange, the list is sorted best first.
GALLERY_SAMPLE(HeroDressSelectUIDialog) { HeroDressSelectUIDialog::Open(DressPartType::SHANG_ZHUANG); }

GALLERY_SAMPLE(DressBagUIDialog) { DressBagUIDialog::Open(); }

// The crown with the essences and every spare as food.
GALLERY_SAMPLE(HeroDressStrengthenUIScene) {
    if (auto dress = HeroDressProxy::getInstance().GetDress(kWornCrown)) HeroDressStrengthenUIScene::Open(dress);
}
