/*
 * Shows four discount tickets and keeps the chosen one's goods id in EggMachineManager, where 0
 * stands for no choice. OnAwake pairs each ticket id with its cell, and goods changes refill the
 * cells while the dialog shows. A tap goes from the cell through its stored callback to the
 * dialog's _ChooseItem, which then tells every cell whether it is the chosen one. That round trip
 * keeps the marks of the cells in step.
 */
#include "Game/Summon/ui/LimitSummonDiscountGoodsUIDialog.h"

#include "Game/Summon/SummonScreens.h"
#include "framework/ui/ScreenEntry.h"

#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Summon/EggMachineManager.h"
#include "engine/core/Node.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Observer.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "framework/ui/widgets/EventTriggerListener.h"

namespace {
const Tavrel::ScreenEntry<LimitSummonDiscountGoodsScreen> kEntry{
    [](const LimitSummonDiscountGoodsScreen&) { LimitSummonDiscountGoodsUIDialog::Open(); }};
const Tavrel::ScreenClass<LimitSummonDiscountGoodsUIDialog> kScreen{"EggMachine/LimitSummonDiscountGoodsUIDialog"};

// Reuses a cell component already on the node, so a node never gets a second one from here. A
// missing binder gives null, which the loops over the cells skip.
engine::Ref<ItemDiscountGoodsUITpl> itemOn(Tavrel::UIBinder* nested) {
    if (!nested) return nullptr;
    if (auto existing = nested->node()->getComponent<ItemDiscountGoodsUITpl>()) return existing.get();
    return nested->node()->addComponent<ItemDiscountGoodsUITpl>();
}
}  // namespace

void ItemDiscountGoodsUITpl::OnAwake() {
    ItemDiscountGoodsUITplGen::OnAwake();
    Tavrel::EventTriggerListener::Get(c_image_choose->node())->onPointerClick_ =
        [ref = engine::Ref<ItemDiscountGoodsUITpl>(this)](engine::PointerEventData&) {
            if (ref) ref->Click();
        };
}

void ItemDiscountGoodsUITpl::Click() {
    // The count comes from the last ShowInfo. Stopping here keeps a ticket the player does not
    // hold from reaching the choice.
    if (_have_count == 0) return Prompt::autoAlert(Lang::get("当前无该类型折扣券"));
    if (_choose_action) _choose_action(_goods_id);
}

void ItemDiscountGoodsUITpl::ShowInfo(int goods_id, int have_count, engine::Callback<void(int)> action) {
    _goods_id = goods_id;
    _have_count = have_count;
    _choose_action = std::move(action);
    auto rate = GoodsDiscountRateConfig::Get(goods_id);
    // Shows the scale minus the rate: a scale of 100 with a rate of 80 reads 20. A goods id
    // without a rate row leaves the text blank.
    c_text_rate->setText(rate ? std::to_string(rate->scale - rate->rate) : std::string());
    c_text_have_num->setText(Lang::format("CURRENT_HAVE_NUM", have_count));
    // The mark is taken from the manager, so a refresh or a reopened dialog shows the choice made
    // earlier.
    c_image_on_use->node()->setActive(goods_id == EggMachineManager::Instance().choose_discount_goods);
}

// The mark itself tells whether this cell was already chosen, so ShowInfo must have set it first.
// With ticket 1 marked and ticket 2 tapped, cell 1 only drops its mark, while cell 2 takes the
// mark and stores its id. Tapping ticket 2 again stores 0.
void ItemDiscountGoodsUITpl::ChooseItem(bool choose) {
    auto& manager = EggMachineManager::Instance();
    if (choose && c_image_on_use->node()->activeSelf()) {
        manager.choose_discount_goods = 0;
        c_image_on_use->node()->setActive(false);
    } else {
        c_image_on_use->node()->setActive(choose);
        // Cells that were not tapped leave before the notification and never write the manager.
        // One tap therefore fires one update, and the order of the cells does not matter.
        if (!choose) return;
        manager.choose_discount_goods = _goods_id;
    }
    Observer::getInstance().update(ObserverCode::LIMIT_SUMMON_USE_DISCOUNT_GOODS);
}

void LimitSummonDiscountGoodsUIDialog::Open() {
    Tavrel::PopUpManager::instance().AddPopUp<LimitSummonDiscountGoodsUIDialog>({.mask_alpha = 0.5f});
}

void LimitSummonDiscountGoodsUIDialog::OnAwake() {
    LimitSummonDiscountGoodsUIDialogGen::OnAwake();
    const auto& global = Tavrel::CommonGlobalConfig::Instance();
    _dic_goods_id__item = {{global.LIMIT_SUMMON_DISCOUNT_GOODS_1, itemOn(c_itemdiscountgoodsuitpl_1.get())},
                           {global.LIMIT_SUMMON_DISCOUNT_GOODS_2, itemOn(c_itemdiscountgoodsuitpl_2.get())},
                           {global.LIMIT_SUMMON_DISCOUNT_GOODS_3, itemOn(c_itemdiscountgoodsuitpl_3.get())},
                           {global.LIMIT_SUMMON_DISCOUNT_GOODS_4, itemOn(c_itemdiscountgoodsuitpl_4.get())}};
}

void LimitSummonDiscountGoodsUIDialog::OnShow() {
    LimitSummonDiscountGoodsUIDialogGen::OnShow();
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &LimitSummonDiscountGoodsUIDialog::_RefreshInfo});
}

void LimitSummonDiscountGoodsUIDialog::OnHide() {
    LimitSummonDiscountGoodsUIDialogGen::OnHide();
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &LimitSummonDiscountGoodsUIDialog::_RefreshInfo});
}

// Gives null both for an id that is not one of the four tickets and for a ticket whose cell is
// missing.
engine::Ptr<ItemDiscountGoodsUITpl> LimitSummonDiscountGoodsUIDialog::item(int goods_id) const {
    for (const auto& [id, item] : _dic_goods_id__item)
        if (id == goods_id && item) return item.get();
    return nullptr;
}

// Refills every cell, whichever goods changed, and hands over the tap callback again, since a cell
// has none before its first ShowInfo.
void LimitSummonDiscountGoodsUIDialog::_RefreshInfo(const engine::Any&) {
    for (const auto& [goods_id, item] : _dic_goods_id__item)
        if (item)
            item->ShowInfo(goods_id, GoodsManager::getInstance().getGoodsCount(goods_id),
                           {this, &LimitSummonDiscountGoodsUIDialog::_ChooseItem});
}

// Every cell is told, not just the tapped one; otherwise the previously chosen ticket would keep
// its mark.
void LimitSummonDiscountGoodsUIDialog::_ChooseItem(int goods_id) {
    for (const auto& [id, item] : _dic_goods_id__item)
        if (item) item->ChooseItem(id == goods_id);
}

void LimitSummonDiscountGoodsUIDialog::_OnClickButton_close() {
    LimitSummonDiscountGoodsUIDialogGen::_OnClickButton_close();
}
