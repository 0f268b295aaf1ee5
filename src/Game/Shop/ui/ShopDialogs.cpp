/*
 * Fills the shop's purchase dialogs, tracks the chosen count and turns a confirm click into the
 * opener's callback or, for coins, a server request. A dialog is filled first and queued in
 * PopUpManager afterwards; clicks then change its count and redraw the total from it. Because an
 * instance can be shown again, the fill steps overwrite what the last purchase left, and the hide
 * steps restore counts or drop callbacks. Callbacks are copied to locals before they run, since
 * they may reopen or hide the very dialog that is calling them. The coin exchange differs: its
 * figures live in ShopProxy, and an observer redraws them when they change.
 */
#include "Game/Shop/ui/ShopDialogs.h"

#include <algorithm>
#include <charconv>
#include "Game/Item/Thing.h"
#include "Game/Shop/ShopScreens.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Common/PromptUtils.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/User.h"
#include "Game/Shop/ShopCommand.h"
#include "Game/Shop/ShopProxy.h"
#include "Game/Shop/widgets/ShopWidgets.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using ServerShared::MoneyType;

namespace {
// Connects the BuyCoinScreen value to the coin dialog, so code that knows only ShopScreens.h can
// ask for it. The screen's contents are not read.
const Tavrel::ScreenEntry<BuyCoinScreen> kBuyCoinScreen{[](const BuyCoinScreen&) { BuyCoinConfirmUIDialog::Open(); }};
using ShopWidgets::setText;
using ShopWidgets::show;
const Tavrel::ScreenClass<ShopBuyConfirmUIDialog> kConfirm{ShopBuyConfirmUIDialog::PREFAB_PATH};
// Open takes no title or maximum, so these are set afterwards on the dialog it has just loaded. An
// empty title keeps the text already there, and a negative max_count keeps the dialog's own limit.
// Zero is a real limit and is passed on: it sets the count to 0.
const Tavrel::ScreenEntry<BuyCountScreen> kBuyCountScreen{[](const BuyCountScreen& s) {
    BuyCountSelectUIDialog::Open(s.content, s.cost_type, s.price, s.confirm);
    auto* dialog = Tavrel::UIManager::instance().GetUI<BuyCountSelectUIDialog>();
    if (!dialog) return;
    if (!s.title.empty()) dialog->SetTitle(s.title);
    if (s.max_count >= 0) dialog->setMaxCount(s.max_count);
}};
const Tavrel::ScreenClass<ShopBuyCountConfirmUIDialog> kCountConfirm{ShopBuyCountConfirmUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<BuyCountSelectUIDialog> kCountSelect{BuyCountSelectUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<BuyCoinConfirmUIDialog> kCoin{BuyCoinConfirmUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<ShopBuyGoodsUIDialog> kGoods{ShopBuyGoodsUIDialog::PREFAB_PATH};

std::string unitNumber(int64_t value) { return Tavrel::Num2StrUtil::fromNumber(value, Tavrel::NumberFormatType::UNIT); }

// The count is read once, while the dialog is being filled; a change in the player's holdings does
// not redraw this line.
std::string ownedLine(const IThing& thing) {
    return Lang::get("当前拥有：") + unitNumber(Utils::getThingCount(thing.thing_type(), thing.thing_id()));
}

// A null thing leaves the icon as it was; the callers blank the name, description and owned texts
// themselves.
void showItem(UIThingClickTips* icon, const ThingPtr& thing) {
    if (icon && thing) icon->showThing(thing, false, false, false, false, true);
}

void closePopUp(Tavrel::UIDialog* dialog) { Tavrel::PopUpManager::instance().RemovePopUp(dialog); }

bool isArmor(const ThingPtr& thing) { return thing && thing->thing_type() == static_cast<int>(ThingType::Armor); }
}  // namespace

// ---- single confirm ----

void ShopBuyConfirmUIDialog::OnAwake() {
    ShopBuyConfirmUIDialogGen::OnAwake();
    _icon = ShopWidgets::attachClickTips(c_uithinguitpl);
}

// The part shared by all UpdateInfo overloads. It stores what the confirm click needs later, the
// action and the price with its money type, and draws the thing. A thing string that yields no
// thing blanks the texts instead of keeping those of the last purchase.
void ShopBuyConfirmUIDialog::fill(const std::string& title, ThingPtr thing, int32_t money_type, int32_t unit_price,
                                  Action action) {
    setText(c_text_title, title);
    _action = std::move(action);
    _money_type = money_type;
    _unit_price = unit_price;
    showItem(_icon.get(), thing);
    setText(c_text_name, thing ? Tavrel::ColorUtil::makeRichTextColor(thing->name(), thing->quality()) : "");
    setText(c_text_desc, thing ? thing->description() : "");
    setText(c_text_own, thing ? ownedLine(*thing) : "");
    // fillPriced hides this line for armor, so it has to be switched on again for the next thing
    // shown.
    show(c_text_own, true);
}

void ShopBuyConfirmUIDialog::UpdateInfo(const std::string& title, const std::string& tips, const std::string& thing_str,
                                        int32_t money_type, int32_t unit_price, Action action) {
    fill(title, ThingFactory::create(thing_str), money_type, unit_price, std::move(action));
    setText(c_text_tips, tips);
    // An earlier priced use may have ended with a visible limit line and a disabled button. This
    // overload has no limit, so it undoes both.
    show(c_text_limit, false);
    if (c_button_confirm) c_button_confirm->setInteractable(true);
}

void ShopBuyConfirmUIDialog::UpdateInfo(const std::string& title, const std::string& thing_str, int32_t money_type,
                                        int32_t unit_price, Action action, bool limit, const std::string& limit_tips) {
    fillPriced(title, ThingFactory::create(thing_str), money_type, unit_price, std::move(action), limit, limit_tips);
}

void ShopBuyConfirmUIDialog::UpdateInfo(const std::string& title, const ProtoMessage::MsgThing& thing_msg,
                                        int32_t money_type, int32_t unit_price, Action action, bool limit,
                                        const std::string& limit_tips) {
    fillPriced(title, ThingFactory::create(thing_msg), money_type, unit_price, std::move(action), limit, limit_tips);
}

// Builds the price sentence from the unit price, the currency's name and the thing's plain name,
// without the quality colour that fill puts on the name line. A limit disables the confirm button,
// so the action cannot be reached by that click.
void ShopBuyConfirmUIDialog::fillPriced(const std::string& title, ThingPtr thing, int32_t money_type,
                                        int32_t unit_price, Action action, bool limit, const std::string& limit_tips) {
    fill(title, thing, money_type, unit_price, std::move(action));
    std::string name = thing ? thing->name() : "";
    setText(c_text_tips, Lang::format("SHOP_BUY_TIPS", unit_price, Utils::GetMoneyTypeLang(money_type), name));
    // Must follow fill, which shows the owned line for every thing.
    if (isArmor(thing)) show(c_text_own, false);
    if (c_button_confirm) c_button_confirm->setInteractable(!limit);
    setText(c_text_limit, limit_tips);
    show(c_text_limit, limit);
}

void ShopBuyConfirmUIDialog::close() { closePopUp(this); }

// The money is tested at the click and not when the dialog opens, so a balance that changed in
// between counts. When the test fails the action is skipped, but the dialog closes all the same.
void ShopBuyConfirmUIDialog::_OnClickButton_confirm() {
    ShopBuyConfirmUIDialogGen::_OnClickButton_confirm();
    Action action = _action;
    if (Utils::checkThingEnough(ThingType::Money, _money_type, _unit_price, true)) action();
    close();
}

void ShopBuyConfirmUIDialog::_OnClickButton_cancel() {
    ShopBuyConfirmUIDialogGen::_OnClickButton_cancel();
    close();
}

void ShopBuyConfirmUIDialog::_OnClickbtn_close() {
    ShopBuyConfirmUIDialogGen::_OnClickbtn_close();
    close();
}

// ---- count confirm ----

void ShopBuyCountConfirmUIDialog::OnAwake() {
    ShopBuyCountConfirmUIDialogGen::OnAwake();
    _icon = ShopWidgets::attachClickTips(c_uithinguitpl);
}

// Leaves _cur_count alone: it is 1 on a new dialog and OnHideDialog puts it back to 1. With
// show_count false the count controls are hidden, so the purchase stays at that one unit.
void ShopBuyCountConfirmUIDialog::UpdateInfo(const std::string& thing_str, int32_t unit_price, int32_t max_count,
                                             Action action, bool limit, const std::string& limit_tips, bool show_count,
                                             Check func_check, engine::Shared<engine::Sprite> money_icon) {
    show(c_count_root, show_count);
    ThingPtr thing = ThingFactory::create(thing_str);
    showItem(_icon.get(), thing);
    if (c_image_money_icon) {
        show(c_image_money_icon, money_icon != nullptr);
        if (money_icon) c_image_money_icon->setSprite(money_icon);
    }
    _max_count = max_count >= 1 ? max_count : kDefaultMax;
    _unit_price = unit_price;
    _action = std::move(action);
    _func_check_can_buy = std::move(func_check);
    setText(c_text_name, thing ? Tavrel::ColorUtil::makeRichTextColor(thing->name(), thing->quality()) : "");
    setText(c_text_desc, thing ? thing->description() : "");
    setText(c_text_own, thing ? ownedLine(*thing) : "");
    setText(c_text_limit, limit_tips);
    // The line needs both a limit and a text, so a limit without tips disables the button but
    // shows no empty line. The single confirm shows its line on the limit alone.
    show(c_text_limit, limit && !limit_tips.empty());
    if (c_button_confirm) c_button_confirm->setInteractable(!limit);
    // Comes after _unit_price is stored, because the total is computed from it.
    showCount();
}

void ShopBuyCountConfirmUIDialog::showCount() {
    setText(c_text_buy_count, std::to_string(_cur_count));
    setText(c_text_total_money, std::to_string(total()));
}

// Each direction is held only at its own end: going down stops at 1, going up at _max_count. From
// 5, a step of -10 gives max(1, -5) = 1; from 9995 with a maximum of 9999, a step of 10 gives
// 9999. The sum is made in 64 bits before it is narrowed.
void ShopBuyCountConfirmUIDialog::step(int32_t by) {
    int64_t next = static_cast<int64_t>(_cur_count) + by;
    _cur_count = static_cast<int32_t>(by < 0 ? std::max<int64_t>(1, next) : std::min<int64_t>(_max_count, next));
    showCount();
}

void ShopBuyCountConfirmUIDialog::_OnClickbtn_reduce_count() {
    ShopBuyCountConfirmUIDialogGen::_OnClickbtn_reduce_count();
    step(-1);
}
void ShopBuyCountConfirmUIDialog::_OnClickbtn_reduce_count_10() {
    ShopBuyCountConfirmUIDialogGen::_OnClickbtn_reduce_count_10();
    step(-10);
}
void ShopBuyCountConfirmUIDialog::_OnClickbtn_add_count() {
    ShopBuyCountConfirmUIDialogGen::_OnClickbtn_add_count();
    step(1);
}
void ShopBuyCountConfirmUIDialog::_OnClickbtn_add_count_10() {
    ShopBuyCountConfirmUIDialogGen::_OnClickbtn_add_count_10();
    step(10);
}

// The check receives the whole total, not the unit price: 3 units at 200 ask for 600. A refused
// check still closes the dialog, and only the action is skipped.
void ShopBuyCountConfirmUIDialog::_OnClickButton_confirm() {
    ShopBuyCountConfirmUIDialogGen::_OnClickButton_confirm();
    // Action and count are taken before anything runs, because the action may open this dialog
    // again and overwrite the members, or hide it and reset the count to 1.
    Action action = _action;
    int32_t count = _cur_count;
    if (_func_check_can_buy(total())) action(count);
    closePopUp(this);
}

void ShopBuyCountConfirmUIDialog::_OnClickbtn_close() {
    ShopBuyCountConfirmUIDialogGen::_OnClickbtn_close();
    closePopUp(this);
}

// Restores the count and maximum for the next purchase. UpdateInfo relies on this for the count,
// which it does not set.
void ShopBuyCountConfirmUIDialog::OnHideDialog() {
    _cur_count = 1;
    _max_count = kDefaultMax;
    ShopBuyCountConfirmUIDialogGen::OnHideDialog();
}

// ---- typed count ----

void BuyCountSelectUIDialog::Open(const std::string& content, int cost_type, Calculator price, Confirm confirm) {
    auto* dialog = Tavrel::UIManager::instance().LoadUI<BuyCountSelectUIDialog>();
    if (!dialog) return;
    dialog->showContent(content);
    dialog->setCostType(cost_type);
    dialog->SetCalculater(std::move(price));
    dialog->setCallback(std::move(confirm));
    Tavrel::PopUpManager::instance().AddPopUp(dialog);
}

// Sets a rising price: the first unit costs price_single and each further one price_up more.
// _showPrice uses it only while no calculator is set. The shown price is not refreshed here; the
// next count change or OnShowDialog does that.
void BuyCountSelectUIDialog::setPrice(int32_t price_single, int32_t price_up) {
    _price_single = price_single;
    _price_up = price_up;
}

void BuyCountSelectUIDialog::showContent(const std::string& text) { setText(c_text_content, text); }

void BuyCountSelectUIDialog::SetTitle(const std::string& text) { setText(c_text_title, text); }

void BuyCountSelectUIDialog::setCostType(int32_t money_type) {
    _money_type = money_type;
    if (c_image_cost_type) c_image_cost_type->setSprite(Utils::loadMoneyIcon(money_type, static_cast<int64_t>(id())));
}

// A maximum of 0 means nothing can be bought, so the count drops to 0 at once, and stepBy then
// refuses to move it. Other maximums do not touch the current count; typing or stepping clamps it
// later.
void BuyCountSelectUIDialog::setMaxCount(int32_t max_count) {
    _count_max = max_count;
    if (max_count == 0) setCount(0);
}

// Sets the count as given, without clamping, which is how setMaxCount reaches 0 although
// _count_min is 1.
void BuyCountSelectUIDialog::setCount(int32_t count_set) {
    _count_now = count_set;
    writeField();
    _showPrice();
}

void BuyCountSelectUIDialog::writeField() {
    // Writing without notification keeps this from re-entering _OnChangeInputField_count, which
    // itself calls writeField.
    if (c_inputfield_count) c_inputfield_count->setTextWithoutNotify(std::to_string(_count_now));
}

// Refreshes total_price as well as the text, and the confirm click tests the player's money
// against total_price. So every change of the count must end here.
void BuyCountSelectUIDialog::_showPrice() {
    total_price = 0;
    if (_price_calculater) {
        total_price = _price_calculater(_count_now);
    } else if (_count_now >= 1) {
        int64_t n = _count_now;
        // Sum of an arithmetic series. With a single price of 10 and a rise of 5, three units cost
        // 10 + 15 + 20 = 45, and the formula gives 3 * 10 + 5 * 3 * 2 / 2 = 45. The 64-bit n and
        // the cast keep the products from being computed in 32 bits.
        total_price = n * _price_single + static_cast<int64_t>(_price_up) * n * (n - 1) / 2;
    }
    setText(c_text_price, std::to_string(total_price));
}

void BuyCountSelectUIDialog::OnAwakeFinished() {
    BuyCountSelectUIDialogGen::OnAwakeFinished();
    setCount(1);
}

// The setters used before showing may have changed the price rule without redrawing, so the total
// is computed again here.
void BuyCountSelectUIDialog::OnShowDialog(const engine::Any& param) {
    BuyCountSelectUIDialogGen::OnShowDialog(param);
    _showPrice();
}

// Drops the callback, so the last opener's purchase cannot be confirmed from a later showing, and
// restores the limits and the built-in price.
void BuyCountSelectUIDialog::OnHide() {
    BuyCountSelectUIDialogGen::OnHide();
    _ok_click_callback = {};
    _count_max = 9999;
    _count_min = 1;
    _price_single = 0;
    _price_up = 0;
    setCount(1);
    // Follows setCount, which writes a price text of its own through _showPrice.
    setText(c_text_price, "");
}

// Turns the typed text into a count within the limits and reprices it on each edit. With a maximum
// of 20, "50" becomes 20 and "0" becomes 1, and the field is rewritten to match. An emptied field
// does not parse, so the count falls back to the minimum.
void BuyCountSelectUIDialog::_OnChangeInputField_count() {
    BuyCountSelectUIDialogGen::_OnChangeInputField_count();
    std::string text = c_inputfield_count ? c_inputfield_count->text() : "";
    int64_t typed = _count_min;
    // from_chars leaves typed unchanged on failure, so it keeps the minimum it started with. A
    // number too large for 64 bits takes this way too.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
    if (error != std::errc{} || end != text.data() + text.size()) typed = _count_min;
    // The lower bound is min(_count_min, _count_max) because std::clamp requires its low bound not
    // to exceed its high one. With a maximum of 0 the range becomes 0 to 0, and whatever is typed
    // gives 0.
    int64_t clamped = std::clamp<int64_t>(typed, std::min(_count_min, _count_max), _count_max);
    _count_now = static_cast<int32_t>(clamped);
    if (clamped != typed || error != std::errc{}) writeField();
    _showPrice();
}

// A count of 0 marks a picker that may buy nothing, so the buttons must not lift it to 1.
// Otherwise the step is clamped: at the maximum, +1 changes nothing, and at 1, -1 stays at 1.
void BuyCountSelectUIDialog::stepBy(int32_t by) {
    if (_count_now <= 0) return;
    _count_now = std::clamp(_count_now + by, _count_min, std::max(_count_min, _count_max));
    writeField();
    _showPrice();
}

void BuyCountSelectUIDialog::_OnClickButton_add() {
    BuyCountSelectUIDialogGen::_OnClickButton_add();
    stepBy(1);
}

void BuyCountSelectUIDialog::_OnClickButton_minus() {
    BuyCountSelectUIDialogGen::_OnClickButton_minus();
    stepBy(-1);
}

// Compares the balance with the total_price last computed by _showPrice. A shortage of gold or
// coins leads to the matching top-up dialog and returns early, so the picker stays open with its
// count and the player can confirm again.
void BuyCountSelectUIDialog::_OnClickButton_confirm() {
    BuyCountSelectUIDialogGen::_OnClickButton_confirm();
    if (User::getMoney(_money_type) < total_price) {
        if (_money_type == static_cast<int32_t>(MoneyType::GOLD)) return Utils::ShowChargeConfirmDialog();
        if (_money_type == static_cast<int32_t>(MoneyType::COIN)) return Utils::ShowBuyCoinConfirmDialog();
    }
    // Hiding clears _ok_click_callback and resets the count to 1, so both are copied before the
    // callback, which may close this dialog, gets to run.
    Confirm callback = _ok_click_callback;
    int32_t count = _count_now;
    callback(count);
    closePopUp(this);
}

void BuyCountSelectUIDialog::_OnClickButton_close() {
    postSound("btn_close");
    closePopUp(this);
}

// ---- coin exchange ----

void BuyCoinConfirmUIDialog::Open(const std::string&) {
    Tavrel::PopUpManager::instance().AddPopUp<BuyCoinConfirmUIDialog>();
}

// The observer is attached before the request goes out, so the update that the answer triggers
// finds this dialog listening.
void BuyCoinConfirmUIDialog::OnShow() {
    BuyCoinConfirmUIDialogGen::OnShow();
    ShopProxy::getInstance().observer.attach(ShopConst::OBSERVER_UPDATE_COIN_SHOP,
                                             {this, &BuyCoinConfirmUIDialog::_onCoinInfoUpdate}, true);
    ShopCommand::requestCoinShopInfo();
}

// Detaches with the same object and method pair that OnShow attached; a hidden dialog must not go
// on receiving updates.
void BuyCoinConfirmUIDialog::OnHide() {
    BuyCoinConfirmUIDialogGen::OnHide();
    ShopProxy::getInstance().observer.detach(ShopConst::OBSERVER_UPDATE_COIN_SHOP,
                                             {this, &BuyCoinConfirmUIDialog::_onCoinInfoUpdate});
}

// Ignores the event's argument and reads the figures from ShopProxy, which must therefore be
// updated before the event is sent.
void BuyCoinConfirmUIDialog::_onCoinInfoUpdate(const engine::Any&) {
    auto& shop = ShopProxy::getInstance();
    setText(c_text_coin_get, unitNumber(shop.coin_get_once));
    setText(c_text_gold_need, unitNumber(shop.gold_need_once));
    setText(c_text_left_count, std::to_string(shop.coin_buy_count_left));
}

// Does more than test: with no exchange left it also opens the VIP dialog for the coin-buying
// privilege, so callers simply return on false.
bool BuyCoinConfirmUIDialog::exchangesLeft() {
    if (ShopProxy::getInstance().coin_buy_count_left >= 1) return true;
    Utils::ShowBuyVipDialog(static_cast<int32_t>(Utils::VipFunction::COIN_BUY_TIMES));
    return false;
}

// The remaining count is tested before the gold, so a player who has used up the exchanges sees
// the VIP dialog and not the charge prompt. Either refusal leaves this dialog open.
void BuyCoinConfirmUIDialog::_OnClickButton_buy_one() {
    BuyCoinConfirmUIDialogGen::_OnClickButton_buy_one();
    if (!exchangesLeft()) return;
    if (User::gold < ShopProxy::getInstance().gold_need_once) return Utils::ShowChargeConfirmDialog();
    ShopCommand::requestCoinBuyOne();
    closePopUp(this);
}

// Goes through the same two tests, but against the summed price of the remaining exchanges, and
// then asks once more. Nothing is sent until the player accepts the prompt, which calls buyAll.
void BuyCoinConfirmUIDialog::_OnClickButton_buy_all() {
    BuyCoinConfirmUIDialogGen::_OnClickButton_buy_all();
    if (!exchangesLeft()) return;
    auto& shop = ShopProxy::getInstance();
    // Read once, so the price in the prompt is the same one the gold test used.
    int32_t need = shop.gold_need_sum;
    int32_t coins = shop.CalculateBuyAllGetCoin();
    if (User::gold < need) return Utils::ShowChargeConfirmDialog();
    Prompt::OKCancel options;
    options.ok_click_callback = {this, &BuyCoinConfirmUIDialog::buyAll};
    Prompt::alertOKCancel(Lang::format("COIN_SHOP_BUY_ALL_CONFIRM", need, coins), std::move(options));
}

// The request carries neither count nor price; the figures in the prompt are for the player only.
void BuyCoinConfirmUIDialog::buyAll() {
    ShopCommand::requestCoinBuyAll();
    closePopUp(this);
}

// ---- goods count ----

void ShopBuyGoodsUIDialog::OnShowDialog(const engine::Any& param) {
    ShopBuyGoodsUIDialogGen::OnShowDialog(param);
    if (param.is<ShopBuyGoodsUIDialogParam>()) {
        const auto& given = param.get<ShopBuyGoodsUIDialogParam>();
        ThingPtr thing = ThingFactory::create(given.goods);
        if (!thing) return;
        setText(c_text_goods_name, thing->name());
        _unit_price = given.price;
        _call_back = given.call_back;
    }
    // The starting count comes from the global configuration and is not clamped here, which is why
    // _OnClickbtn_buy tests the range again.
    _cur_count = Tavrel::CommonGlobalConfig::Instance().ARENA_SHOP_BUY_GOODS_MIN_COUNT;
    showCount();
}

// Releases the opener's callback, and whatever it holds, as soon as the dialog is hidden.
void ShopBuyGoodsUIDialog::OnHide() {
    ShopBuyGoodsUIDialogGen::OnHide();
    _call_back = {};
}

void ShopBuyGoodsUIDialog::showCount() {
    setText(c_text_buy_count, std::to_string(_cur_count));
    // Widened before multiplying: 1000 units at 3000000 make 3000000000, which does not fit in 32
    // bits.
    setText(c_text_total_money, std::to_string(static_cast<int64_t>(_cur_count) * _unit_price));
}

void ShopBuyGoodsUIDialog::_OnClickbtn_reduce_count() {
    _cur_count = std::max(BUY_GOODS_MIN_COUNT, _cur_count - 1);
    showCount();
}
// Both reduce buttons stop at the minimum: from 5, ten less gives max(1, -5) = 1.
void ShopBuyGoodsUIDialog::_OnClickbtn_reduce_count_10() {
    _cur_count = std::max(BUY_GOODS_MIN_COUNT, _cur_count - 10);
    showCount();
}
void ShopBuyGoodsUIDialog::_OnClickbtn_add_count() {
    _cur_count = std::min(BUY_GOODS_MAX_COUNT, _cur_count + 1);
    showCount();
}
// Both add buttons stop at the maximum: from 995, ten more gives min(1000, 1005) = 1000.
void ShopBuyGoodsUIDialog::_OnClickbtn_add_count_10() {
    _cur_count = std::min(BUY_GOODS_MAX_COUNT, _cur_count + 10);
    showCount();
}

// Makes no money test of its own; the callback receives just the count. A count out of range shows
// a notice and keeps the dialog open, so the player can correct it with the buttons.
void ShopBuyGoodsUIDialog::_OnClickbtn_buy() {
    if (_cur_count < BUY_GOODS_MIN_COUNT || _cur_count > BUY_GOODS_MAX_COUNT) {
        Prompt::autoAlert(Lang::get("ARENA_SHOP_GOODS_BUY_COUNT_LIMIT"));
        return;
    }
    // Copied because closing the dialog clears _call_back in OnHide, and the callback may do that
    // while it is still running.
    auto callback = _call_back;
    callback(_cur_count);
    closePopUp(this);
}

void ShopBuyGoodsUIDialog::_OnClickbtn_close() {
    postSound("btn_close");
    closePopUp(this);
}
