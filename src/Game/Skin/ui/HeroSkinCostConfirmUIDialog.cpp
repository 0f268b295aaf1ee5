/*
 * Shows the price of one skin and sends the buy request with the kind of payment picked.
 * OnShowDialog first hides the pay buttons, then turns on those that fit the price; the handlers
 * look the config up again by the kept skin id. Sending does not close the dialog here: it goes
 * when HeroSkinProxy reports a purchase, or by cancel or close. The subscription to that report
 * lasts from show to hide.
 */
#include "Game/Skin/ui/HeroSkinCostConfirmUIDialog.h"

#include <utility>

#include "Game/Item/GoodsConfig.h"
#include "Game/Skin/HeroSkinCommand.h"
#include "Game/Skin/HeroSkinProxy.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<HeroSkinCostConfirmUIDialog> kDialog{"Hero/HeroSkinCostConfirmUIDialog"};
using Cond = HeroSkinUnlockConditionType;
// The payment kinds passed along with the buy request.
constexpr int32_t kPayGoods = 0, kPayMoney = 1, kPayBoth = 2;

// Switches the button's parent, so what sits beside the button under it goes along. A missing
// button or parent is passed over.
void showParent(const engine::Ref<engine::Button>& button, bool shown) {
    if (button && button->node()->parent()) button->node()->parent()->setActive(shown);
}

// Goods with no config give an empty name, but the count is kept.
std::pair<std::string, int32_t> GetCostNameValue(Cond type, int32_t id, int32_t count) {
    if (type == Cond::GOODS_COST) {
        engine::Ptr<IGoodsConfig> goods = GoodsConfigManager::getInstance().getConfig(id);
        return {goods ? goods->name() : std::string(), count};
    }
    return {Lang::get("钻石"), count};
}
}  // namespace

void HeroSkinCostConfirmUIDialog::Open(int32_t skin_cid) {
    // The id travels as int32_t, and OnShowDialog has to ask for exactly that type to get it back.
    Tavrel::PopUpManager::instance().AddPopUp<HeroSkinCostConfirmUIDialog>(
        {.param = skin_cid, .show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f});
}

void HeroSkinCostConfirmUIDialog::OnShowDialog(const engine::Any& param) {
    HeroSkinCostConfirmUIDialogGen::OnShowDialog(param);
    const auto* id = param.tryGet<int32_t>();
    _skin_cid = id ? *id : 0;
    // Added before the early return below, so the removal in OnHideDialog has its match on that
    // path too.
    HeroSkinProxy::getInstance().OnSkinBuySucc.add({this, &HeroSkinCostConfirmUIDialog::OnSkinBuySucc});
    // All start hidden, so a skin that is unknown or has no price of these kinds offers nothing to
    // pay with.
    showParent(c_button_confirm, false);
    showParent(c_button_goods, false);
    showParent(c_button_money, false);
    if (c_text_func1) c_text_func1->setText(Lang::get("CANCEL"));
    HeroSkinInfoPtr skin = HeroSkinProxy::GetSkin(_skin_cid);
    if (!skin || !skin->config) return;
    const HeroSkinUnlockConfig& cfg = *skin->config;
    auto& table = HeroSkinUnlockConfigManager::getInstance();
    if (table.IsBothCostType(cfg.id)) {
        auto [goods, goods_count] = GetCostNameValue(cfg.unlock_cond_type_1, cfg.goods_id, cfg.goods_count);
        auto [money, money_count] = GetCostNameValue(cfg.unlock_cond_type_2, cfg.money_type, cfg.money_count);
        // When both prices are due together a single confirm pays them; otherwise each price gets
        // its own button.
        const bool both = cfg.is_and_operation();
        if (c_text_content)
            c_text_content->setText(Lang::format(both ? "HERO_SKIN_COST_DESC_1" : "HERO_SKIN_COST_DESC_2", goods,
                                                 goods_count, money, money_count, cfg.name()));
        showParent(c_button_confirm, both);
        showParent(c_button_goods, !both);
        showParent(c_button_money, !both);
    } else if (table.IsAnyCostType(cfg.id)) {
        // The first condition goes with the goods fields and the second with the money fields.
        // _OnClickButton_confirm makes the same test, so the price shown and the kind sent agree.
        const bool goods_first = cfg.unlock_cond_type_1 == Cond::GOODS_COST;
        auto [name, count] = goods_first ? GetCostNameValue(cfg.unlock_cond_type_1, cfg.goods_id, cfg.goods_count)
                                         : GetCostNameValue(cfg.unlock_cond_type_2, cfg.money_type, cfg.money_count);
        if (c_text_content) c_text_content->setText(Lang::format("HERO_SKIN_COST_DESC_3", name, count, cfg.name()));
        showParent(c_button_confirm, true);
    }
}

void HeroSkinCostConfirmUIDialog::OnHideDialog() {
    HeroSkinCostConfirmUIDialogGen::OnHideDialog();
    HeroSkinProxy::getInstance().OnSkinBuySucc.remove({this, &HeroSkinCostConfirmUIDialog::OnSkinBuySucc});
}

void HeroSkinCostConfirmUIDialog::OnSkinBuySucc(int32_t) { Tavrel::PopUpManager::instance().RemovePopUp(this); }

void HeroSkinCostConfirmUIDialog::_OnClickButton_confirm() {
    HeroSkinCostConfirmUIDialogGen::_OnClickButton_confirm();
    engine::Ptr<HeroSkinUnlockConfig> cfg = HeroSkinUnlockConfig::Get(_skin_cid);
    if (!cfg) return;
    int32_t kind = kPayGoods;
    // Asked first, because a skin with two prices whose first is goods would otherwise go out as
    // goods alone. Two prices send 2, goods alone 0, money alone 1.
    if (HeroSkinUnlockConfigManager::getInstance().IsBothCostType(_skin_cid))
        kind = kPayBoth;
    else if (cfg->unlock_cond_type_1 != Cond::GOODS_COST)
        kind = kPayMoney;
    HeroSkinCommand::RequestHeroSkinBuy(_skin_cid, kind);
}

void HeroSkinCostConfirmUIDialog::_OnClickButton_goods() {
    HeroSkinCostConfirmUIDialogGen::_OnClickButton_goods();
    engine::Ptr<HeroSkinUnlockConfig> cfg = HeroSkinUnlockConfig::Get(_skin_cid);
    // Sends only if the first condition really is a goods price; the money handler tests the
    // second condition in the same way.
    if (cfg && cfg->unlock_cond_type_1 == Cond::GOODS_COST) HeroSkinCommand::RequestHeroSkinBuy(_skin_cid, kPayGoods);
}

void HeroSkinCostConfirmUIDialog::_OnClickButton_money() {
    HeroSkinCostConfirmUIDialogGen::_OnClickButton_money();
    engine::Ptr<HeroSkinUnlockConfig> cfg = HeroSkinUnlockConfig::Get(_skin_cid);
    if (cfg && cfg->unlock_cond_type_2 == Cond::MONEY_RES_COST)
        HeroSkinCommand::RequestHeroSkinBuy(_skin_cid, kPayMoney);
}

void HeroSkinCostConfirmUIDialog::_OnClickButton_cancel() {
    HeroSkinCostConfirmUIDialogGen::_OnClickButton_cancel();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void HeroSkinCostConfirmUIDialog::_OnClickButton_close() {
    HeroSkinCostConfirmUIDialogGen::_OnClickButton_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
