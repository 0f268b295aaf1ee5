// Gallery samples of the special armor screens, with the sample player's unworn pieces.
#include "Game/Common/gallery/SampleData.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/ui/HeroUIScene.h"
#include "Game/Item/ui/BagUIDialog.h"
#include "Game/Item/widgets/BagTabs.h"
#include "Game/SpecialArmor/SpecialArmorProxy.h"
#include "Game/SpecialArmor/ui/SpecialArmorDevourUIScene.h"
#include "Game/SpecialArmor/ui/SpecialArmorInfoUIDialog.h"
#include "Game/SpecialArmor/ui/SpecialArmorSelectUIDialog.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

// An unworn piece in view mode, over the bag's special tab that lists it.
GALLERY_SAMPLE(SpecialArmorInfoUIDialog) {
    auto armors = SpecialArmorProxy::getInstance().GetUndressedArmorAll();
    if (armors.empty()) return;
    BagUIDialog::Open(std::to_string(static_cast<int>(BagTab::TAB_ARMOR_SPECIAL)));
    auto* info = Tavrel::UIManager::instance().LoadUI<SpecialArmorInfoUIDialog>();
    if (!info) return;
    Tavrel::PopUpManager::instance().AddPopUp(info, {.param = armors.front()});
    info->SetShow();
}

// The choice of a helm for the main hero, over its hero page whose special tab offers it.
GALLERY_SAMPLE(SpecialArmorSelectUIDialog) {
    if (auto hero = sample::firstHero()) HeroProxy::getInstance().setShowHero(hero, false);
    HeroUIScene::Open();
    Tavrel::PopUpManager::instance().AddPopUp<SpecialArmorSelectUIDialog>({.param = int32_t{1}});
}

GALLERY_SAMPLE(SpecialArmorDevourUIScene) {
    auto armors = SpecialArmorProxy::getInstance().GetUndressedArmorAll();
    if (!armors.empty()) SpecialArmorDevourUIScene::Open(armors.front());
}
