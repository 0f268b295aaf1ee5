// Gallery samples of the item dialogs.
#include "Game/Common/gallery/SampleData.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ui/BagUIDialog.h"
#include "Game/Item/ui/CountSelectUIDialog.h"
#include "Game/Item/ui/CustomBoxUIDialog.h"
#include "Game/Item/ui/DebrisSellUIDialog.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

// The chosen tab's highlight flashes as the bag opens (its picture lives 1.5 s); the bag is taken once it has
// faded, as the player sees it settled.
GALLERY_OPENING(BagUIDialog, Tavrel::gallery::framesOf(1.6));
GALLERY_SAMPLE_OF(BagUIDialog, "shards") { BagUIDialog::Open(std::to_string(static_cast<int>(BagTab::TAB_DEBRIS))); }

// A box of rewards to choose, over the bag's items tab, whose item detail's use button opens it as the detail
// closes.
GALLERY_SAMPLE(CustomBoxUIDialog) {
    auto goods = GoodsManager::getInstance().getGoodsInfo(sample::kCustomBox);
    if (!goods) return;
    BagUIDialog::Open(std::to_string(static_cast<int>(BagTab::TAB_GOODS)));
    auto* box = Tavrel::UIManager::instance().LoadUI<CustomBoxUIDialog>();
    if (!box) return;
    box->SetGoodsInfo(goods);
    Tavrel::PopUpManager::instance().AddPopUp(box, {.click_mask_close = false});
}
// The bag's tab highlight has faded under it.
GALLERY_OPENING(CustomBoxUIDialog, Tavrel::gallery::framesOf(1.6));

// The plain picker with its price and money type set, as a caller sets it up before it opens: without them its
// price line stands empty.
GALLERY_SAMPLE(CountSelectUIDialog) {
    auto* picker = Tavrel::UIManager::instance().LoadUI<CountSelectUIDialog>();
    if (!picker) return;
    constexpr int kPrice = 30;
    picker->price_single = kPrice;
    picker->showMoneyType(static_cast<int>(ServerShared::MoneyType::COIN));
    Tavrel::PopUpManager::instance().AddPopUp(picker);
}

// The shard exchange as the bag's shard tab opens it, with its filter to heroes at their highest awakening
// unticked, as a player who wants to see every shard they may exchange does: the sample bag's few shards of such
// heroes would leave the list nearly empty. Over the bag at its shard tab, whose exchange button opens it.
GALLERY_SAMPLE(DebrisSellUIDialog) {
    BagUIDialog::Open(std::to_string(static_cast<int>(BagTab::TAB_DEBRIS)));
    Tavrel::PopUpManager::instance().AddPopUp<DebrisSellUIDialog>();
    auto* dialog = Tavrel::UIManager::instance().GetUI<DebrisSellUIDialog>();
    engine::Node* filter = dialog && dialog->node() ? dialog->node()->findDeep("Toggle_awake_max") : nullptr;
    if (auto toggle = filter ? filter->getComponent<engine::Toggle>() : nullptr) toggle->setIsOn(false);
}
