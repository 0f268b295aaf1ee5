/*
 * Fills the goods detail from the config row and the stored stack, and passes use and sell taps
 * on. Showing takes the goods from the show parameter and attaches refresh to the goods store;
 * refresh looks the stack up again by config id, then either hands it to fill or removes the
 * pop-up. The use buttons end in the goods' own onUse, while a custom box gives way to a separate
 * dialog. Selling opens a second dialog that holds its own reference to the goods and sends its
 * requests through BagCommand.
 */
#include "Game/Item/ui/DialogBagGoodsInfo.h"

#include "Game/Common/WidgetRefs.h"
#include "Game/Item/BagProxy.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ui/CustomBoxUIDialog.h"
#include "Game/Item/widgets/UIThing.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {

using WidgetRefs::show;

const Tavrel::ScreenClass<DialogBagGoodsInfo> kDetail{"Bag/BagPropsDetailUIDialog"};
const Tavrel::ScreenClass<DialogBagSellGoods> kSell{"Bag/DialogBagSellGoods"};

constexpr int kUseTen = 10;
constexpr int kUseHundred = 100;

}  // namespace

void DialogBagGoodsInfo::OnAwake() {
    BagPropsDetailUIDialogGen::OnAwake();
    if (c_uithinguitpl) {
        engine::Node* node = c_uithinguitpl->node();
        auto found = node->getComponent<UIThing>();
        ui_thing = found ? found.get() : node->addComponent<UIThing>();
    }
    // Remembers the laid-out position once, before fill can move the button group, so that fill
    // can put it back for goods that show both groups.
    if (c_button_bg3) btnvec = c_button_bg3->node()->anchoredPosition();
}

void DialogBagGoodsInfo::OnShowDialog(const engine::Any& param) {
    BagPropsDetailUIDialogGen::OnShowDialog(param);
    // Any other parameter type removes the pop-up before the store is observed, so _goods is set
    // only from a real GoodsPtr.
    if (!_show_param.is<GoodsPtr>()) return Tavrel::PopUpManager::instance().RemovePopUp(this);
    _goods = _show_param.get<GoodsPtr>();
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &DialogBagGoodsInfo::refresh});
}

void DialogBagGoodsInfo::OnHideDialog() {
    // Names the same object and method pair as the attach in OnShowDialog; a change here has to be
    // made there too.
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &DialogBagGoodsInfo::refresh});
    BagPropsDetailUIDialogGen::OnHideDialog();
}

void DialogBagGoodsInfo::refresh(const engine::Any&) {
    if (!_goods) return;
    // Looks the stack up by id instead of reading the held object, so a stack that has left the
    // store closes the dialog.
    auto goods = GoodsManager::getInstance().getGoodsInfo(_goods->getCfgId());
    if (!goods || goods->getCount() == 0) return Tavrel::PopUpManager::instance().RemovePopUp(this);
    fill(goods);
}

void DialogBagGoodsInfo::fill(const GoodsPtr& goods) {
    _goods = goods;
    int cfg_id = goods->getCfgId();
    auto row = GoodsConfigManager::getInstance().getConfig(cfg_id);
    if (!row) return;
    if (ui_thing)
        ui_thing->showThing(cfg_id, row->icon_path(), row->quality(), ThingType::Goods, goods->getCount(), false,
                            false);
    if (c_text_name) c_text_name->setText(row->name());
    if (c_text_content) c_text_content->setText(row->description());
    show(c_button_bg2, false);
    show(c_button_bg3, false);
    show(c_button_bg4, false);
    const auto& global = Tavrel::CommonGlobalConfig::Instance();
    // Both ends of the id range count as custom boxes. The early return leaves the two ordinary
    // button groups hidden, as set just above.
    if (cfg_id >= global.GOODS_CUSTOM_BOX_START_ID && cfg_id <= global.GOODS_CUSTOM_BOX_END_ID)
        return show(c_button_bg4, true);
    show(c_button_bg2, true);
    show(c_button_bg3, true);
    bool key_rule = GoodsManager::getInstance().isHasGoodsTreasureBox(cfg_id);
    // Both tests must pass: the store's key rule for this id and the goods' own check. Otherwise
    // the button stays visible but cannot be pressed.
    if (c_button_use_1) c_button_use_1->setInteractable(key_rule && goods->canUse());
    if (c_button_use_10) c_button_use_10->setInteractable(key_rule && goods->canUseTen());
    bool ten = goods->canUseTenTime();
    // Goods without a ten-time use lose this group, and the other one moves to x 0 at its old
    // height. With a remembered position of (120, -200) it goes to (0, -200), and back to (120,
    // -200) for goods that have both.
    show(c_button_bg2, ten);
    if (c_button_bg3) c_button_bg3->node()->setAnchoredPosition(ten ? btnvec : glm::vec2(0, btnvec.y));
    if (c_text_button_use_once && c_text_button_use_more)
        goods->setUseText(*c_text_button_use_once, *c_text_button_use_more);
}

// Caps the wish at what the goods allow: 10 wanted with a maximum of 4 uses 4. A maximum of 0
// still passes 1, so that onUse is called and handles the case itself.
void DialogBagGoodsInfo::use(int wanted) {
    if (!_goods) return;
    int count = std::min(wanted, _goods->getMaxUseCount());
    _goods->onUse(count == 0 ? 1 : count);
}

void DialogBagGoodsInfo::_OnClickButton_use_1() { use(1); }

void DialogBagGoodsInfo::_OnClickButton_use_10() {
    if (!_goods) return;
    // Treasure boxes ask for up to 100 at one tap, other goods for up to 10; use then lowers the
    // number to the allowed maximum.
    use(GoodsManager::getInstance().isGoodsTreasureBox(_goods->getCfgId()) ? kUseHundred : kUseTen);
}

void DialogBagGoodsInfo::_OnClickButton_use() {
    BagPropsDetailUIDialogGen::_OnClickButton_use();
    // The local copy keeps the goods at hand after this dialog is removed, which happens before
    // the box dialog is loaded.
    GoodsPtr goods = _goods;
    Tavrel::PopUpManager::instance().RemovePopUp(this);
    auto* box = Tavrel::UIManager::instance().LoadUI<CustomBoxUIDialog>();
    if (!box) return;
    box->SetGoodsInfo(goods);
    Tavrel::PopUpOptions options;
    options.click_mask_close = false;
    Tavrel::PopUpManager::instance().AddPopUp(box, options);
}

void DialogBagGoodsInfo::_OnClickButton_sell() {
    BagPropsDetailUIDialogGen::_OnClickButton_sell();
    onBtnSellClick();
}

void DialogBagGoodsInfo::onBtnSellClick() {
    if (!_goods) return;
    auto* sell = Tavrel::UIManager::instance().LoadUI<DialogBagSellGoods>();
    if (!sell) return;
    sell->setGoodsInfo(_goods);
    Tavrel::PopUpManager::instance().AddPopUp(sell);
}

void DialogBagSellGoods::setGoodsInfo(const GoodsPtr& goods) {
    _goods = goods;
    if (!goods) return;
    auto row = GoodsConfigManager::getInstance().getConfig(goods->getCfgId());
    if (!row || !c_txt_content) return;
    std::string text = Lang::get("SELL_GOODS");
    auto at = text.find("{price}");
    // 7 is the length of "{price}". A text without the placeholder is shown unchanged; with a
    // restore value of 50, only the placeholder becomes 50.
    if (at != std::string::npos) text.replace(at, 7, std::to_string(row->restore()));
    c_txt_content->setText(text);
}

void DialogBagSellGoods::onBtnSellOneClick() {
    if (_goods) BagCommand::SellGoods(_goods->getCfgId(), 1);
}

int DialogBagSellGoods::sellAllCount() const {
    return _goods ? GoodsManager::getInstance().getGoodsCount(_goods->getCfgId()) : 0;
}

void DialogBagSellGoods::onBtnSellAllClick() {
    // A count above 0 also proves that _goods is set, because sellAllCount gives 0 without it; the
    // next line relies on this.
    int owned = sellAllCount();
    if (owned > 0) BagCommand::SellGoods(_goods->getCfgId(), owned);
}

void DialogBagSellGoods::_OnClickButton_sell_one() {
    DialogBagSellGoodsGen::_OnClickButton_sell_one();
    onBtnSellOneClick();
}

void DialogBagSellGoods::_OnClickButton_sell_all() {
    DialogBagSellGoodsGen::_OnClickButton_sell_all();
    onBtnSellAllClick();
}
