// Gallery samples of the armor screens, with the sample player's armor.
#include "Game/Armor/ArmorProxy.h"
#include "Game/Armor/ui/ArmorAttributesUIDialog.h"
#include "Game/Armor/ui/ArmorDetailUIDialog.h"
#include "Game/Armor/ui/ArmorIllusionScreens.h"
#include "Game/Armor/ui/ArmorMakeUIScene.h"
#include "Game/Armor/ui/ArmorSelectUIDialog.h"
#include "Game/Armor/ui/ArmorUpgradeUIScene.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/ui/HeroUIScene.h"
#include "Game/Item/ui/BagUIDialog.h"
#include "Game/Item/widgets/BagTabs.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "protocol/ServerShared.h"

namespace {

// The first armor piece a hero of the sample world wears.
HeroArmorPtr firstWornArmor() {
    for (const auto& hero : HeroProxy::getInstance().getHeroSortList()) {
        auto worn = ArmorProxy::getInstance().getDressedArmorByHeroId(hero->hid);
        if (!worn.empty()) return worn.front();
    }
    return {};
}

// The workshop's illusion tab with the first worn piece chosen, as the attribute dialog's illusion button
// leaves it; the illusion dialogs open over it.
void openIllusionTab() {
    if (auto armor = firstWornArmor()) ArmorProxy::getInstance().armor_id_illusion = armor->armor_id;
    ArmorMakeUIScene::Open(std::to_string(ArmorMakeTab::TAB_ARMOR_ILLUSION));
}

}  // namespace

// An unworn piece, over the bag's armor tab whose piece it is.
GALLERY_SAMPLE(ArmorDetailUIDialog) {
    auto armors = ArmorProxy::getInstance().getUndressedArmors();
    if (armors.empty()) return;
    BagUIDialog::Open(std::to_string(static_cast<int>(BagTab::TAB_ARMOR)));
    Tavrel::PopUpManager::instance().AddPopUp<ArmorDetailUIDialog>({.param = armors.front()});
}
// The bag's tab highlight has faded under it.
GALLERY_OPENING(ArmorDetailUIDialog, Tavrel::gallery::framesOf(1.6));

// A worn piece with an illusion level, so that the look switch and the level's sets show too, over its wearer's
// page, whose armor slot opens it.
GALLERY_SAMPLE(ArmorAttributesUIDialog) {
    HeroArmorPtr armor = firstWornArmor();
    for (const auto& [id, piece] : ArmorProxy::getInstance().GetAllArmors())
        if (piece && piece->is_dressed && piece->illusion_level > 0) armor = piece;
    if (!armor) return;
    if (auto wearer = HeroProxy::getInstance().getHero(armor->dressed_hero_id)) {
        HeroProxy::getInstance().setShowHero(wearer, false);
        HeroUIScene::Open();
    }
    Tavrel::PopUpManager::instance().AddPopUp<ArmorAttributesUIDialog>({.param = armor});
}

// The illusion tab itself, with the first worn piece chosen.
GALLERY_SAMPLE(ArmorMakeUIScene) { openIllusionTab(); }

GALLERY_SAMPLE(ArmorUpgradeUIScene) {
    auto armor = firstWornArmor();
    auto wearer = armor ? HeroProxy::getInstance().getHero(armor->dressed_hero_id) : HeroRef();
    if (!wearer) return;
    HeroProxy::getInstance().setShowHero(wearer, false);
    ArmorUpgradeUIScene::Open(armor->armor_part);
}

// The pick list of the hero and part with the most unworn pieces to choose from, over that hero as the hero screen
// shows it: the list does not hang on which hero an earlier screen showed.
GALLERY_SAMPLE(ArmorSelectUIDialog) {
    using Part = ServerShared::ArmorPartType;
    HeroRef chosen;
    int32_t chosen_type = 0;
    size_t most = 0;
    for (const auto& hero : HeroProxy::getInstance().getHeroSortList())
        for (Part part : {Part::ZHU_WU, Part::TOU_KUI, Part::XIONG_JIA, Part::JIE_ZI, Part::YAO_DAI, Part::XIE_ZI}) {
            const auto type = static_cast<int32_t>(part);
            const size_t spare = ArmorProxy::getInstance().getUndressedArmorByPart(type, hero->job, true).size();
            if (spare <= most) continue;
            most = spare;
            chosen = hero;
            chosen_type = type;
        }
    if (!chosen) return;
    HeroProxy::getInstance().setShowHero(chosen, false);
    HeroUIScene::Open();
    Tavrel::PopUpManager::instance().AddPopUp<ArmorSelectUIDialog>({.param = int{chosen_type}});
}

GALLERY_SAMPLE(ArmorIllusionSelectUIDialog) {
    openIllusionTab();
    ArmorIllusionSelectUIDialog::Open();
}

GALLERY_SAMPLE(ArmorIllusionAllPreviewUIDialog) {
    openIllusionTab();
    ArmorIllusionAllPreviewUIDialog::Open();
}

GALLERY_SAMPLE(ArmorIllusionPreviewUIDialog) {
    openIllusionTab();
    ArmorIllusionPreviewUIDialog::Open(
        ArmorIllusionConfig::Get(static_cast<int32_t>(ServerShared::ArmorPartType::ZHU_WU), 2));
}

GALLERY_SAMPLE(ArmorIllusionStoneBagUIDialog) {
    openIllusionTab();
    ArmorIllusionStoneBagUIDialog::Open();
}

// As the illusion reply leaves it: the sample ring at its first illusion level, over the illusion tab it was
// raised on.
GALLERY_SAMPLE(ArmorIllusionSuccessUIDialog) {
    for (const auto& [id, armor] : ArmorProxy::getInstance().GetAllArmors())
        if (armor && armor->illusion_level > 0) ArmorProxy::getInstance().armor_id_illusion = id;
    ArmorMakeUIScene::Open(std::to_string(ArmorMakeTab::TAB_ARMOR_ILLUSION));
    ArmorIllusionSuccessUIDialog::Open();
}
