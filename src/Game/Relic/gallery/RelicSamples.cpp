// Gallery samples of the relic screens, with the sample player's unworn relics.
#include <algorithm>

#include "Game/Common/gallery/SampleData.h"
#include "Game/Hero/ui/HeroUIScene.h"
#include "Game/Item/ui/BagUIDialog.h"
#include "Game/Item/widgets/BagTabs.h"
#include "Game/Player/User.h"
#include "Game/Relic/RelicProxy.h"
#include "Game/Relic/ui/BagRelicPanel.h"
#include "Game/Relic/ui/RelicInfoUIDialog.h"
#include "Game/Relic/ui/RelicResetUIDialog.h"
#include "Game/Relic/ui/RelicSelectUIDialog.h"
#include "Game/Relic/ui/RelicStrengthenSuccessUIDialog.h"
#include "Game/Relic/ui/RelicStrengthenUIScene.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/AlertDialogs.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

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

// The bag at its relic tab, where the unworn relics are tapped and sold. The tab opens at level 29 and the sample
// player is 12: the player is shown as one who has reached it.
void openRelicBag() {
    constexpr int32_t kRelicLevel = 29;
    Tavrel::gallery::restoreOnClose(User::level);
    User::level = std::max(User::level, kRelicLevel);
    BagUIDialog::Open(std::to_string(static_cast<int>(BagTab::TAB_RELIC)));
}

}  // namespace

// An unworn relic, over the bag's relic tab that lists it.
GALLERY_SAMPLE(RelicInfoUIDialog) {
    auto relic = firstRelic();
    if (!relic) return;
    openRelicBag();
    RelicInfoUIDialog::Open(relic);
}

// Over the relic's card, whose reset button opens it.
GALLERY_SAMPLE(RelicResetUIDialog) {
    auto relic = firstRelic();
    if (!relic) return;
    openRelicBag();
    RelicInfoUIDialog::Open(relic);
    RelicResetUIDialog::Open(relic);
}

// The question of the relic bag's expand button, over the bag's relic tab.
GALLERY_SAMPLE(Tavrel::AlertUIDialog) {
    openRelicBag();
    Prompt::alert(Lang::get("RELIC_ADD_CAPACITY"), Lang::get("CANCEL"), Lang::get("OK"), {}, {});
}

// Over the bag's relic tab, whose sell button opens it.
GALLERY_SAMPLE(RelicSellUIDialog) {
    openRelicBag();
    Tavrel::PopUpManager::instance().AddPopUp<RelicSellUIDialog>();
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
