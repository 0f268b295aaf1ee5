// Gallery samples of the hero archive's favor and vow dialogs and the palace page, and the codex's opening.
#include "Game/Common/gallery/SampleData.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/ui/HeroUIScene.h"
#include "Game/HeroArchive/FavorabilityProxy.h"
#include "Game/HeroArchive/HeroPalaceProxy.h"
#include "Game/HeroArchive/ui/FavorLevelChangeUIDialog.h"
#include "Game/HeroArchive/ui/FavorabilityOverViewUIDialog.h"
#include "Game/HeroArchive/ui/HeroArchivePanelUITpl.h"
#include "Game/HeroArchive/ui/HeroArchiveUIScene.h"
#include "Game/HeroArchive/ui/HeroFavorabilityUIDialog.h"
#include "Game/HeroArchive/ui/HeroPalaceUIScene.h"
#include "Game/HeroArchive/ui/HeroVowUIDialog.h"
#include "Game/HeroArchive/ui/SetHeroPrivateNameUIDialog.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

namespace {

// The first hero of the roster whose favor has passed level 1, optionally only among those not vowed yet.
HeroRef heroWithFavor(bool unvowed = false) {
    auto& favor = FavorabilityProxy::getInstance();
    for (const auto& hero : HeroProxy::getInstance().getHeroSortList()) {
        FavorabilityInfoPtr info = favor.GetHeroFavorabilityInfo(hero->hid);
        if (info && info->GetFavorLevel() >= 2 && !(unvowed && info->vowed)) return hero;
    }
    return {};
}

}  // namespace

// The push that raised that hero's favor from the level below, as a gift given from its favor dialog on its hero
// page brings it.
GALLERY_SAMPLE(FavorLevelChangeUIDialog) {
    HeroRef hero = heroWithFavor();
    if (!hero) return;
    FavorabilityInfoPtr info = FavorabilityProxy::getInstance().GetHeroFavorabilityInfo(hero->hid);
    HeroProxy::getInstance().setShowHero(hero, false);
    HeroUIScene::Open();
    HeroFavorabilityUIDialog::Open(hero->hid);
    Tavrel::PopUpManager::instance().AddPopUp<FavorLevelChangeUIDialog>(
        {.show_mask = true, .click_mask_close = false, .mask_alpha = 0.5f});
    if (auto* dialog = Tavrel::UIManager::instance().GetUI<FavorLevelChangeUIDialog>())
        dialog->SetInfo(hero->hid, info->favor_value, info->GetFavorLevel() - 1, info->GetFavorLevel(), info->vowed);
}

// The vow of a hero not vowed yet, over its favor dialog on its hero page, whose vow button opens it.
GALLERY_SAMPLE(HeroVowUIDialog) {
    auto hero = heroWithFavor(true);
    if (!hero) return;
    HeroProxy::getInstance().setShowHero(hero, false);
    HeroUIScene::Open();
    HeroFavorabilityUIDialog::Open(hero->hid);
    HeroVowUIDialog::Open(hero->hid);
}

// A private name is given to a vowed hero: over the page of the first, whose rename button opens it.
GALLERY_SAMPLE(SetHeroPrivateNameUIDialog) {
    auto& favor = FavorabilityProxy::getInstance();
    for (const auto& hero : HeroProxy::getInstance().getHeroSortList()) {
        FavorabilityInfoPtr info = favor.GetHeroFavorabilityInfo(hero->hid);
        if (!info || !info->vowed) continue;
        HeroProxy::getInstance().setShowHero(hero, false);
        HeroUIScene::Open();
        SetHeroPrivateNameUIDialog::Open(hero->hid);
        return;
    }
}

// A hero's favour over its page, whose heart button opens it.
GALLERY_SAMPLE(HeroFavorabilityUIDialog) {
    auto hero = heroWithFavor();
    if (!hero) return;
    HeroProxy::getInstance().setShowHero(hero, false);
    HeroUIScene::Open();
    HeroFavorabilityUIDialog::Open(hero->hid);
}

// The favour of all the heroes, over the main hero's page, whose heart button opens it for him.
GALLERY_SAMPLE(FavorabilityOverViewUIDialog) {
    auto hero = sample::firstHero();
    if (!hero || !hero->is_main_hero) return;
    HeroProxy::getInstance().setShowHero(hero, false);
    HeroUIScene::Open();
    FavorabilityOverViewUIDialog::Open();
}

// The palace page of the first hero in the palace, with its lit stars, as the archive's palace tab opens it for
// the hero tapped.
GALLERY_SAMPLE(HeroPalaceUIScene) {
    for (const auto& hero : HeroProxy::getInstance().getHeroSortList()) {
        if (hero->is_main_hero || !HeroPalaceProxy::getInstance().GetHeroPalace(hero->cid)) continue;
        HeroPalaceProxy::getInstance().SetShowHero(hero->cid);
        HeroPalaceUIScene::Open();
        return;
    }
}

// The codex's icons fade in one after another, a step apart: the sample world's heroes, some forty, have all come.
GALLERY_OPENING(HeroArchiveUIScene,
                Tavrel::gallery::framesOf(HeroArchiveIconUITpl::kFadeSeconds + 40 * HeroArchivePanelUITpl::kFadeStep));
