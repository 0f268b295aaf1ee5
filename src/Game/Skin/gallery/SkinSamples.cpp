// Gallery samples of the skin scene and its dialogs, over the sample player's skins.
#include "Game/Skin/HeroSkinCommand.h"
#include "Game/Skin/HeroSkinProxy.h"
#include "Game/Skin/ui/HeroSkinCostConfirmUIDialog.h"
#include "Game/Skin/ui/HeroSkinUIScene.h"
#include "Game/Skin/ui/HeroSkinUpgradeUIDialog.h"
#include "Game/Skin/ui/SkinCollectScreens.h"
#include "Game/Skin/ui/SkinGiftBagScreens.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"

namespace {
// The main hero's outfit upgraded once, and the one still for sale (both in the sample skin list).
constexpr int32_t kUpgradedSkin = 100001102;
constexpr int32_t kSaleSkin = 100001103;
// The royal outfit, sold at its offer product while the sample offer runs.
constexpr int32_t kOfferSkin = 100001104;

void withSkins(void (*open)()) {
    if (HeroSkinProxy::GetSkin(kSaleSkin)) return open();
    HeroSkinCommand::RequestHeroSkinInfo({&HeroSkinProxy::getInstance(), [open] { open(); }});
}
}  // namespace

// The main hero's skins, opened at the outfit upgraded once.
GALLERY_SAMPLE(HeroSkinUIScene) {
    withSkins([] { HeroSkinUIScene::Open(std::to_string(kUpgradedSkin)); });
}

// Over the skin page, whose upgrade button opens it.
GALLERY_SAMPLE(HeroSkinUpgradeUIDialog) {
    withSkins([] {
        HeroSkinUIScene::Open(std::to_string(kUpgradedSkin));
        HeroSkinUpgradeUIDialog::Open(kUpgradedSkin);
    });
}

// Either price may pay for the frost outfit: one button per price. Over the skins scene at that outfit, whose
// buy button asks.
GALLERY_SAMPLE(HeroSkinCostConfirmUIDialog) {
    withSkins([] {
        HeroSkinUIScene::Open(std::to_string(kSaleSkin));
        HeroSkinCostConfirmUIDialog::Open(kSaleSkin);
    });
}

// The royal court collection: its outfits, owned or grey, and its two boxes, the first one reached.
GALLERY_SAMPLE(HeroSkinCollectDetailUIScene) {
    withSkins([] { HeroSkinCollectDetailUIScene::Open(1); });
}

// The royal outfit on offer: its offer price and the bonus of its two attributes.
GALLERY_SAMPLE(HeroSkinGiftBagDetailUIScene) {
    withSkins([] { HeroSkinGiftBagDetailUIScene::Open(HeroSkinProxy::GetSkin(kOfferSkin)); });
}

GALLERY_SAMPLE(HeroSkinGiftBagPreviewUIDialog) {
    Tavrel::PopUpManager::instance().AddPopUp<HeroSkinGiftBagPreviewUIDialog>({});
}
