// Gallery samples of the outfit screens, over the sample player's outfits.
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Skin/HeroDressProxy.h"
#include "Game/Skin/ui/DressBagUIDialog.h"
#include "Game/Skin/ui/DressDialogs.h"
#include "Game/Skin/ui/HeroDressStrengthenUIScene.h"
#include "Game/Summon/ui/WishUIScene.h"
#include "framework/ui/GallerySample.h"

namespace {
// The main hero's ember crown (worn, level 3, the ember set's two-piece bonus reached).
constexpr const char* kWornCrown = "d-0001";

// The page of the hero wearing `dress` (the main hero's when it is spare): its armour panel's outfit slots open
// the outfit dialogs.
void overWearersPage(const HeroDressPtr& dress) {
    auto& heroes = HeroProxy::getInstance();
    HeroRef hero = dress && dress->is_dressed() ? heroes.getHero(dress->dressed_hero_id) : nullptr;
    if (!hero) hero = heroes.getMainHero();
    if (hero) heroes.setShowHero(hero, false);
    Tavrel::openScreen(HeroScreen{});
}
}  // namespace

GALLERY_SAMPLE(HeroDressInfoUIDialog) {
    auto dress = HeroDressProxy::getInstance().GetDress(kWornCrown);
    if (!dress) return;
    overWearersPage(dress);
    HeroDressInfoUIDialog::Open(dress);
}

// The spare tops; none is orange, the list is sorted best first.
GALLERY_SAMPLE(HeroDressSelectUIDialog) {
    overWearersPage(HeroDressProxy::getInstance().GetDress(kWornCrown));
    HeroDressSelectUIDialog::Open(DressPartType::SHANG_ZHUANG);
}

// Over the outfit wish, whose bag button opens it.
GALLERY_SAMPLE(DressBagUIDialog) {
    WishUIScene::Open();
    DressBagUIDialog::Open();
}

// The crown with the essences and every spare as food.
GALLERY_SAMPLE(HeroDressStrengthenUIScene) {
    if (auto dress = HeroDressProxy::getInstance().GetDress(kWornCrown)) HeroDressStrengthenUIScene::Open(dress);
}
