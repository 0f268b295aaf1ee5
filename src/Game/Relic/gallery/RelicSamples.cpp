// Gallery samples of the relic screens, with the sample player's unworn relics.
#include "Game/Common/gallery/SampleData.h"
#include "Game/Hero/ui/HeroUIScene.h"
#include "Game/Relic/RelicProxy.h"
#include "Game/Relic/ui/RelicInfoUIDialog.h"
#include "Game/Relic/ui/RelicResetUIDialog.h"
#include "Game/Relic/ui/RelicSelectUIDialog.h"
#include "Game/Relic/ui/RelicStrengthenSuccessUIDialog.h"
#include "Game/Relic/ui/RelicStrengthenUIScene.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

namespace {

// The sample player's highest unworn relic.
RelicInfoPtr firstRelic() {
    auto relics = RelicProxy::getInstance().GetLstRelicUndress();
    return relics.empty() ? RelicInfoPtr() : relics.front();
}

// The first unworn relic with random attributes, whose reforge replaces one of them.
RelicInfoPtr relicWithRandomAttributes() {
    for (const auto& relic : RelicProxy::getInstance().GetLstRelicUndress())
        if (!relic->attr_random_ids.empty()) return relic;
    return {};
}

}  // namespace

GALLERY_SAMPLE(RelicInfoUIDialog) {
    if (auto relic = firstRelic()) RelicInfoUIDialog::Open(relic);
}

GALLERY_SAMPLE(RelicResetUIDialog) {
    if (auto relic = firstRelic()) RelicResetUIDialog::Open(relic);
}

GALLERY_SAMPLE(RelicStrengthenUIScene) {
    if (auto relic = firstRelic()) RelicStrengthenUIScene::Open(relic);
}

// A strengthening's result, over the strengthen page whose strengthen button asked for it.
GALLERY_SAMPLE(RelicStrengthenSuccessUIDialog) {
    auto relic = firstRelic();
    if (!relic) return;
    RelicStrengthenUIScene::Open(relic);
    auto after = relic->Copy();
    after->SetQualityLevel(relic->quality_level + 1);
    RelicStrengthenSuccessUIDialog::Show(relic, after);
}

// The ticked groups of a strengthening in one go, over the strengthen page whose auto button opens them.
GALLERY_SAMPLE(RelicAutoStrengthenUIDialog) {
    RelicStrengthenUIScene::Open(firstRelic());
    Tavrel::PopUpManager::instance().AddPopUp<RelicAutoStrengthenUIDialog>();
}

// The relics to wear, over the hero page whose relic slot offers them.
GALLERY_SAMPLE(RelicSelectUIDialog) {
    if (auto hero = sample::firstHero()) HeroProxy::getInstance().setShowHero(hero, false);
    HeroUIScene::Open();
    RelicSelectUIDialog::Open();
}

GALLERY_SAMPLE(RelicOptionalAttrUIDialog) {
    auto relic = relicWithRandomAttributes();
    if (!relic) return;
    // Over the reforge dialog whose attribute choice opens it.
    RelicResetUIDialog::Open(relic);
    Tavrel::PopUpManager::instance().AddPopUp<RelicOptionalAttrUIDialog>();
    if (auto* dialog = Tavrel::UIManager::instance().GetUI<RelicOptionalAttrUIDialog>()) dialog->SetInfo(relic, 0);
}
