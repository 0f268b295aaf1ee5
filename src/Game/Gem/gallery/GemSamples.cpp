// Gallery samples of the gem dialogs.
#include "Game/Common/gallery/SampleData.h"
#include "Game/Gem/GemManager.h"
#include "Game/Gem/ui/ArmorGemUIDialog.h"
#include "Game/Gem/ui/GemOneKeyUpgradeUIDialog.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"

GALLERY_SAMPLE(GemOneKeyUpgradeUIDialog) {
    auto gems = GemManager::getInstance().GetGems();
    if (!gems.empty())
        Tavrel::PopUpManager::instance().AddPopUp<GemOneKeyUpgradeUIDialog>({.param = gems.front()->config});
}

GALLERY_SAMPLE(ArmorGemUIDialog) {
    auto hero = sample::firstHero();
    if (!hero || hero->dic_gem_slot.empty()) return;
    HeroProxy::getInstance().setShowHero(hero, false);
    Tavrel::PopUpManager::instance().AddPopUp<ArmorGemUIDialog>({.param = hero->dic_gem_slot.begin()->first});
}
