// Gallery samples of the wishing fountain's dialogs, each over the fountain page whose buttons open it.
#include "Game/TreviFountain/ui/TFBigBonusDialogs.h"
#include "Game/TreviFountain/ui/TFIllusionStoneUIDialog.h"
#include "Game/TreviFountain/ui/TFListDialogs.h"
#include "Game/TreviFountain/ui/TreviFountainUIScene.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

namespace {
template <class Dialog>
void overFountain() {
    TreviFountainUIScene::Open();
    Tavrel::PopUpManager::instance().AddPopUp<Dialog>();
}
}  // namespace

GALLERY_SAMPLE(TFBigBonusPreviewUIDialog) { overFountain<TFBigBonusPreviewUIDialog>(); }

GALLERY_SAMPLE(TFChooseBigBonusUIDialog) { overFountain<TFChooseBigBonusUIDialog>(); }

GALLERY_SAMPLE(TFGiftUIDialog) { overFountain<TFGiftUIDialog>(); }

GALLERY_SAMPLE(TFTaskUIDialog) { overFountain<TFTaskUIDialog>(); }

GALLERY_SAMPLE(TFFeedBackUIDialog) { overFountain<TFFeedBackUIDialog>(); }

GALLERY_SAMPLE(TFIllusionStoneUIDialog) {
    TreviFountainUIScene::Open();
    TFIllusionStoneUIDialog::Open();
}

// The stone choice opens from the stone dialog's empty slot.
GALLERY_SAMPLE(SynthesisStoneUIDialog) {
    TreviFountainUIScene::Open();
    TFIllusionStoneUIDialog::Open();
    Tavrel::PopUpManager::instance().AddPopUp<SynthesisStoneUIDialog>();
}

// The displacement's stone choice opens from the empty slot of the stone dialog's displacement tab.
GALLERY_SAMPLE(DisplaceStoneUIDialog) {
    TreviFountainUIScene::Open();
    TFIllusionStoneUIDialog::Open();
    auto* stones = Tavrel::UIManager::instance().GetUI<TFIllusionStoneUIDialog>();
    engine::Node* tab = stones && stones->node() ? stones->node()->findDeep("Toggle_tab_displace", true) : nullptr;
    if (auto toggle = tab ? tab->getComponent<engine::Toggle>() : nullptr) toggle->setIsOn(true);
    Tavrel::PopUpManager::instance().AddPopUp<DisplaceStoneUIDialog>();
}
