// Gallery samples of the gem dialogs.
#include "Game/Common/gallery/SampleData.h"
#include "Game/Gem/GemManager.h"
#include "Game/Gem/ui/ArmorGemUIDialog.h"
#include "Game/Gem/ui/GemOneKeyUpgradeUIDialog.h"
#include "Game/Gem/ui/PanelGemUIDialog.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/ui/HeroUIScene.h"
#include "Game/Item/ui/BagUIDialog.h"
#include "Game/Item/widgets/BagTabs.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

// Merging a gem in one go, over the bag's gem tab whose gem detail offers it.
GALLERY_SAMPLE(GemOneKeyUpgradeUIDialog) {
    auto gems = GemManager::getInstance().GetGems();
    if (gems.empty()) return;
    BagUIDialog::Open(std::to_string(static_cast<int>(BagTab::TAB_GEM)));
    Tavrel::PopUpManager::instance().AddPopUp<GemOneKeyUpgradeUIDialog>({.param = gems.front()->config});
}
// The bag's tab highlight has faded under it.
GALLERY_OPENING(GemOneKeyUpgradeUIDialog, Tavrel::gallery::framesOf(1.6));

// The gems to set in the main hero's free gem slot, over his page's gem tab, whose slot offers them.
GALLERY_SAMPLE(PanelGemUIDialog) {
    auto hero = sample::firstHero();
    if (!hero) return;
    int32_t free_slot = 0;
    for (const auto& [slot, gem] : hero->dic_gem_slot)
        if (gem == 0) {
            free_slot = slot;
            break;
        }
    if (free_slot == 0) return;
    HeroProxy::getInstance().setShowHero(hero, false);
    HeroUIScene::Open(std::to_string(HeroConst::TAB_GEM));
    auto* choice = Tavrel::UIManager::instance().LoadUI<PanelGemUIDialog>();
    if (choice) Tavrel::PopUpManager::instance().AddPopUp(choice, {.param = free_slot, .mask_alpha = 0});
}

// Over its hero's gem tab, whose filled slot opens it.
GALLERY_SAMPLE(ArmorGemUIDialog) {
    auto hero = sample::firstHero();
    if (!hero || hero->dic_gem_slot.empty()) return;
    HeroProxy::getInstance().setShowHero(hero, false);
    HeroUIScene::Open(std::to_string(HeroConst::TAB_GEM));
    Tavrel::PopUpManager::instance().AddPopUp<ArmorGemUIDialog>({.param = hero->dic_gem_slot.begin()->first});
}
