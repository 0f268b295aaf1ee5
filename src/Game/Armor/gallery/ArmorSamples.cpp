// Gallery samples of the armor screens, with the sample player's armor.
#include "Game/Armor/ArmorProxy.h"
#include "Game/Armor/ArmorUpgradeUIScene.h"
#include "Game/Armor/ui/ArmorAttributesUIDialog.h"
#include "Game/Armor/ui/ArmorDetailUIDialog.h"
#include "Game/Hero/HeroProxy.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"

namespace {

// The first armor piece a hero of the sample world wears.
HeroArmorPtr firstWornArmor() {
    for (const auto& hero : HeroProxy::getInstance().getHeroSortList()) {
        auto worn = ArmorProxy::getInstance().getDressedArmorByHeroId(hero->hid);
        if (!worn.empty()) return worn.front();
    }
    return {};
}

}  // namespace

GALLERY_SAMPLE(ArmorDetailUIDialog) {
    auto armors = ArmorProxy::getInstance().getUndressedArmors();
    if (!armors.empty()) Tavrel::PopUpManager::instance().AddPopUp<ArmorDetailUIDialog>({.param = armors.front()});
}

GALLERY_SAMPLE(ArmorAttributesUIDialog) {
    if (auto armor = firstWornArmor())
        Tavrel::PopUpManager::instance().AddPopUp<ArmorAttributesUIDialog>({.param = armor});
}

GALLERY_SAMPLE(ArmorUpgradeUIScene) {
    auto armor = firstWornArmor();
    auto wearer = armor ? HeroProxy::getInstance().getHero(armor->dressed_hero_id) : HeroRef();
    if (!wearer) return;
    HeroProxy::getInstance().setShowHero(wearer, false);
    ArmorUpgradeUIScene::Open(armor->armor_part);
}
