/*
 * Runs the pop-ups for the first-charge pack, the goddess road, the hero sale and the monthly
 * card, and the check that offers that card. The first three read config rows and GiftDataManager
 * when shown, listen to its change events and tick each second until hidden. A purchase names the
 * manager, not the dialog, as its callback, so what the player sees changes through those events.
 * The monthly card has no listener: showDialog fills it before putting it up, and its buttons act
 * on what was stored then.
 */
#include "Game/Battle/SpineHero.h"
#include "Game/Common/GuideSignals.h"
#include "Game/Common/MonthCardUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/GiftPack/GiftConfigs.h"
#include "Game/GiftPack/GiftDataManager.h"
#include "Game/GiftPack/GiftPackScreens.h"
#include "Game/GiftPack/ui/EventFirstChargeUIDialog.h"
#include "Game/GiftPack/ui/GiftCells.h"
#include "Game/GiftPack/ui/PrivilegeCenterUIDialog.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/LogService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKManager.h"

namespace {
using WidgetRefs::setText;
// This entry hands on the mask alpha its screen carries; the two other screen entries below take
// nothing from theirs.
const Tavrel::ScreenEntry<HeroSellScreen> kHeroSellScreen{
    [](const HeroSellScreen& screen) { EventHeroSellUIDialog::Open(screen.mask_alpha); }};
const Tavrel::ScreenClass<EventFirstChargeUIDialog> kFirstCharge{EventFirstChargeUIDialog::PREFAB_PATH};
const Tavrel::ScreenEntry<GoddessRoadScreen> kGoddessRoadScreen{
    [](const GoddessRoadScreen&) { EventGoddessRoadUIDialog::Open(); }};
const Tavrel::ScreenEntry<FirstChargeScreen> kFirstChargeScreen{
    [](const FirstChargeScreen&) { EventFirstChargeUIDialog::Open(); }};
const Tavrel::ScreenClass<EventGoddessRoadUIDialog> kGoddessRoad{EventGoddessRoadUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<EventHeroSellUIDialog> kHeroSell{EventHeroSellUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<EventMonthUIDialog> kMonth{EventMonthUIDialog::PREFAB_PATH};

constexpr const char* kFirstChargeFigure = "pdl2";
constexpr float kFigureScale = 0.9f;

// Lets callers pass a widget the prefab may lack; an empty reference is skipped.
template <class W>
void setClickable(const engine::Ref<W>& widget, bool on) {
    if (widget) widget->setInteractable(on);
}

// Gives an empty text while the store has no product for the id, so the button shows no price
// rather than a stale one.
std::string priceOf(int32_t charge_cfg_id) {
    auto product = ChargeManager::getInstance().getChargeConfig(charge_cfg_id);
    return product ? ChargeManager::getInstance().GetLocalizationPriceText(product) : std::string();
}

// Fixed item cells: the items in order, the cells left over hidden.
using giftcells::leftTimeText;
using giftcells::thingsOf;
constexpr auto fillCells = giftcells::fill;
constexpr auto makeCells = giftcells::make;

// The pointer serves only to name the dialog's type. Callers pass a null one, and it is never
// dereferenced.
void popUp(float alpha, auto* type_tag) {
    using T = std::remove_pointer_t<decltype(type_tag)>;
    Tavrel::PopUpManager::instance().AddPopUp<T>({.show_mask = true, .click_mask_close = true, .mask_alpha = alpha});
}
}  // namespace

// First charge.
void EventFirstChargeUIDialog::Open(const std::string&) {
    popUp(0.8f, static_cast<EventFirstChargeUIDialog*>(nullptr));
}

void EventFirstChargeUIDialog::OnAwake() {
    EventFirstChargeUIDialogGen::OnAwake();
    // Nothing in this dialog turns the switch on again, so hiding it once on waking is enough.
    if (c_togglecheck_popup_switch) c_togglecheck_popup_switch->node()->setActive(false);
}

void EventFirstChargeUIDialog::OnShowDialog(const engine::Any& param) {
    EventFirstChargeUIDialogGen::OnShowDialog(param);
    const auto& row = GiftFirstChargeConfig::Instance();
    setText(c_text_btn_label,
            ChargeManager::getInstance().GetLocalizationPriceText(row.charge_cfg_id, row.button_label));
    // Drawn once by hand, as the scheduler's first call may come up to a second later.
    _ShowTime();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &EventFirstChargeUIDialog::_ShowTime});
    auto& change = GiftDataManager::getInstance().FistChargeChange;
    // Removing first keeps the handler registered once, even if the dialog is shown again without
    // having been hidden. Any change of the first charge closes the dialog, so it needs no redraw.
    change.remove({this, &EventFirstChargeUIDialog::_Close});
    change.add({this, &EventFirstChargeUIDialog::_Close});
    setText(c_text_firstcharge, Lang::get(row.title1));
    setText(c_text_value, Lang::get(row.title2));
    _ShowAward();
    // Created only when none is held; OnHideDialog destroys it, and the next showing makes it
    // again.
    if (c_parent_spine_hero && !_spine_hero) {
        _spine_hero = Tavrel::SpineManager::getInstance().getSpine(kFirstChargeFigure, c_parent_spine_hero->node());
        // The cast gives null both for no figure and for a figure of another kind, and then the
        // scale is left alone.
        if (auto* figure = dynamic_cast<SpineHero*>(_spine_hero)) figure->node()->setLocalScale(kFigureScale);
    }
}

// Puts item n into cell n of the three in the prefab. With two items the third cell is hidden; a
// fourth item would not be shown.
void EventFirstChargeUIDialog::_ShowAward() {
    auto things = thingsOf(GiftFirstChargeConfig::Instance().things);
    const engine::Ref<Tavrel::UIBinder>* slots[] = {&c_uithinguitpl_1, &c_uithinguitpl_2, &c_uithinguitpl_3};
    for (std::size_t i = 0; i < 3; ++i) {
        if (!*slots[i]) continue;
        engine::Node* cell = (*slots[i])->node();
        // A null item hides its cell as well, so the cells after it keep their places and a gap
        // remains.
        const bool shown = i < things.size() && things[i];
        cell->setActive(shown);
        if (!shown) continue;
        Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingClickTips>(cell)->showThing(things[i], false, true);
        // The hero's name comes from the pack's items, not from the config's titles; should two
        // heroes be among the first three, the later one's name stays.
        if (things[i]->thing_type() == static_cast<int>(ThingType::Hero))
            setText(c_text_hero_name, things[i]->name() + " SR+");
    }
}

void EventFirstChargeUIDialog::_ShowTime() {
    setText(c_text_left_time, leftTimeText(GiftDataManager::GetFirstChargeLeftTime()));
}

void EventFirstChargeUIDialog::_Close() { Tavrel::PopUpManager::instance().RemovePopUp(this); }

// The dialog stays open while the payment runs. It closes through _Close when the manager reports
// a change of the first charge.
void EventFirstChargeUIDialog::_OnClickButton_btn() {
    EventFirstChargeUIDialogGen::_OnClickButton_btn();
    GameSDKManager::getInstance().Purchase(GiftFirstChargeConfig::Instance().charge_cfg_id,
                                           {&GiftDataManager::getInstance(), &GiftDataManager::ReloadFirstChargeInfo});
}

void EventFirstChargeUIDialog::OnHideDialog() {
    EventFirstChargeUIDialogGen::OnHideDialog();
    Tavrel::SpineManager::destroySpine(_spine_hero);
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &EventFirstChargeUIDialog::_ShowTime});
    // Raised here and not in _Close, so that it goes out on every hide, whether or not the pack
    // was bought.
    GuideSignals::trigger(ServerShared::SpecialTriggerType::FIRST_CHARGE_UI_DIALOG_CLOSE);
    GiftDataManager::getInstance().FistChargeChange.remove({this, &EventFirstChargeUIDialog::_Close});
}

// The goddess road.
void EventGoddessRoadUIDialog::Open(const std::string&) {
    popUp(0.5f, static_cast<EventGoddessRoadUIDialog*>(nullptr));
}

void EventGoddessRoadUIDialog::OnAwake() {
    EventGoddessRoadUIDialogGen::OnAwake();
    // The cells are set up once; _Refresh only changes what they show.
    _ui_thing_list = makeCells({c_uithinguitpl_1, c_uithinguitpl_2, c_uithinguitpl_3, c_uithinguitpl_4});
}

void EventGoddessRoadUIDialog::OnShowDialog(const engine::Any& param) {
    EventGoddessRoadUIDialogGen::OnShowDialog(param);
    auto& gifts = GiftDataManager::getInstance();
    // Same remove-then-add as in the first-charge dialog, to keep a single registration.
    gifts.ChargeChange.remove({this, &EventGoddessRoadUIDialog::_Refresh});
    gifts.ChargeChange.add({this, &EventGoddessRoadUIDialog::_Refresh});
    // Asked for after the listener is in place, so the answer cannot be missed. The _Refresh at
    // the end draws what the manager holds in the meantime.
    gifts.ReloadGiftChargeInfo();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &EventGoddessRoadUIDialog::_ShowTime});
    _ShowTime();
    _Refresh();
}

void EventGoddessRoadUIDialog::_ShowTime() {
    const std::int64_t left = GiftDataManager::GetFirstChargeLeftTime();
    setText(c_text_left_time, leftTimeText(left));
    // Checked on each tick, so the button goes dead while the dialog is open, not just on the next
    // showing.
    if (left <= 0) setClickable(c_button_buy, false);
}

void EventGoddessRoadUIDialog::_Refresh() {
    auto& gifts = GiftDataManager::getInstance();
    auto product = gifts.GetCurChargeProductInfo();
    // The buy button uses this remembered id, so what is bought is the step last drawn, even if
    // the manager has since moved on.
    _product_cfg_id = product ? product->cfg_id() : 0;
    if (!product) {
        setClickable(c_button_buy, false);
        // The items and titles of the last step drawn stay in view; only the button changes.
        setText(c_text_buy_label, Lang::get("SOLD_OUT"));
        return;
    }
    setClickable(c_button_buy, true);
    auto row = GiftChargeConfig::Get(gifts.GetCurCanBuyGiftChargeConfigID());
    // The row and the store product are looked up apart. Without a row the items and titles stay
    // as they were, and the price is still updated.
    if (row) {
        fillCells(_ui_thing_list, thingsOf(row->award));
        setText(c_text_maintitle_value, Lang::get(row->title1));
        setText(c_text_title_value, Lang::get(row->title2));
    }
    setText(c_text_buy_label, ChargeManager::getInstance().GetLocalizationPriceText(product));
}

void EventGoddessRoadUIDialog::_OnClickButton_buy() {
    EventGoddessRoadUIDialogGen::_OnClickButton_buy();
    // No step is on sale, so there is nothing to hand to the store.
    if (_product_cfg_id == 0) return;
    GameSDKManager::getInstance().Purchase(_product_cfg_id,
                                           {&GiftDataManager::getInstance(), &GiftDataManager::ReloadGiftChargeInfo});
}

void EventGoddessRoadUIDialog::_OnClickButton_close() {
    EventGoddessRoadUIDialogGen::_OnClickButton_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void EventGoddessRoadUIDialog::OnHideDialog() {
    EventGoddessRoadUIDialogGen::OnHideDialog();
    GiftDataManager::getInstance().ChargeChange.remove({this, &EventGoddessRoadUIDialog::_Refresh});
    // Forgets the step, so that nothing can be bought until _Refresh has set it again.
    _product_cfg_id = 0;
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &EventGoddessRoadUIDialog::_ShowTime});
}

// The hero sale.
void EventHeroSellUIDialog::Open(float mask_alpha) { popUp(mask_alpha, static_cast<EventHeroSellUIDialog*>(nullptr)); }

void EventHeroSellUIDialog::OnAwake() {
    EventHeroSellUIDialogGen::OnAwake();
    _ui_thing_list = makeCells({c_uithinguitpl_1, c_uithinguitpl_2, c_uithinguitpl_3, c_uithinguitpl_4});
    // An empty list hides all the cells until the first row is drawn, so the prefab's sample look
    // does not show.
    fillCells(_ui_thing_list, {});
    if (c_toggle_temp) _pool_point.SetTemplateObjectTemplate(c_toggle_temp->node());
}

void EventHeroSellUIDialog::OnShowDialog(const engine::Any& param) {
    EventHeroSellUIDialogGen::OnShowDialog(param);
    // Comes before the registrations: with an empty config the dialog is already being closed, and
    // neither the listener nor the tick is added.
    if (!_Reload()) return;
    GiftDataManager::getInstance().observer.attach(GiftDataManager::HERO_SELL_CHANGE,
                                                   {this, &EventHeroSellUIDialog::_Redraw});
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &EventHeroSellUIDialog::_ShowTime});
    // Must follow _Reload, whose redraw may enable the buy button; this disables it again when no
    // time is left.
    _ShowTime();
}

// Collects the steps and starts at the one to be bought next. The rest of the dialog uses only the
// number of entries and treats the steps as ids 1 to count, so the config's ids have to run
// without gaps.
bool EventHeroSellUIDialog::_Reload() {
    lst_infos.clear();
    for (const auto& [id, row] : GiftHeroSellConfig::ConfigMap()) lst_infos.push_back(row->id);
    if (lst_infos.empty()) {
        Tavrel::PopUpManager::instance().RemovePopUp(this);
        return false;
    }
    _index_show = GiftDataManager::getInstance().GetHeroSellCurrentBuyConfigId();
    _Redraw();
    return true;
}

// Keeps the shown step between the next one to buy and the last. With 4 steps and step 2 next,
// index 1 becomes 2 and index 5 becomes 4. The paging buttons and marks are then set from the
// corrected index.
void EventHeroSellUIDialog::_CheckIndex() {
    const int32_t next = GiftDataManager::getInstance().GetHeroSellCurrentBuyConfigId();
    const auto count = static_cast<int32_t>(lst_infos.size());
    if (_index_show < next) _index_show = next;
    if (_index_show > count) _index_show = count;
    // Going back ends at the next step to buy, so steps already bought cannot be paged to.
    if (c_button_prev) c_button_prev->node()->setActive(next < _index_show);
    if (c_button_next) c_button_next->node()->setActive(_index_show < count);
    _pool_point.DespawnAllToHideLayer();
    if (!c_toggle_group_tabs) return;
    for (int32_t i = 0; i < count; ++i) {
        engine::Toggle* mark = _pool_point.Spawn(c_toggle_group_tabs->node());
        if (!mark) continue;
        mark->setIsOnWithoutNotify(false);
        // Mark i stands for step i + 1. With step 3 next, marks 0 and 1 are hidden and 2 and 3
        // stay. Bought steps still get a mark, so that _Redraw can find step n at position n - 1.
        mark->node()->setActive(i >= next - 1);
    }
}

// Answers the manager's change event as well as paging. The index is corrected first, since the
// row, the remembered id and the mark all follow from it.
void EventHeroSellUIDialog::_Redraw(const engine::Any&) {
    _CheckIndex();
    auto row = GiftHeroSellConfig::Get(_index_show);
    // The id the buy button works with; 0 when the index has no row.
    _config_id = row ? row->id : 0;
    if (!row) {
        setClickable(c_button_buy, false);
        setText(c_text_buy_label, Lang::get("SOLD_OUT"));
        return;
    }
    // With the sale closed only the button is touched; items, titles and price stay as they were.
    if (!GiftDataManager::getInstance().IfHeroSellOpen()) return setClickable(c_button_buy, false);
    setClickable(c_button_buy, true);
    fillCells(_ui_thing_list, thingsOf(row->award));
    setText(c_text_diamod_value, Lang::get(row->title1));
    setText(c_text_value, Lang::get(row->title2));
    setText(c_text_buy_label, priceOf(row->charge_cfg_id));
    auto marks = _pool_point.GetActive(0);
    // Steps count from 1 and marks from 0, so step 3 lights marks[2]. The check above keeps out
    // index 0 and a list shorter than the index.
    if (_index_show >= 1 && static_cast<std::size_t>(_index_show) <= marks.size())
        marks[_index_show - 1]->setIsOn(true);
}

void EventHeroSellUIDialog::_ShowTime() {
    const std::int64_t left = GiftDataManager::getInstance().GetHeroSellLeftTime();
    setText(c_text_left_time, leftTimeText(left));
    // Repeats on each tick, so a button that a redraw has enabled goes dead again once the time is
    // up.
    if (left <= 0) setClickable(c_button_buy, false);
}

void EventHeroSellUIDialog::_OnClickButton_next() {
    EventHeroSellUIDialogGen::_OnClickButton_next();
    // No check of the end here; _CheckIndex, called first in _Redraw, brings the index back into
    // range.
    ++_index_show;
    _Redraw();
}

void EventHeroSellUIDialog::_OnClickButton_prev() {
    EventHeroSellUIDialogGen::_OnClickButton_prev();
    --_index_show;
    _Redraw();
}

// Buys the step that was last drawn; the dialog stays open and is redrawn by the manager's change
// event.
void EventHeroSellUIDialog::_OnClickButton_buy() {
    EventHeroSellUIDialogGen::_OnClickButton_buy();
    auto row = GiftHeroSellConfig::Get(_config_id);
    if (!row) return;
    // Later steps can be looked at but not bought out of turn: with step 2 next, viewing step 3
    // gives the prompt, while viewing step 2 goes on to the store.
    if (GiftDataManager::getInstance().GetHeroSellCurrentBuyConfigId() < _index_show)
        return Prompt::autoAlert(Lang::get("购买完上一个才能买这一个"));
    GameSDKManager::getInstance().Purchase(row->charge_cfg_id,
                                           {&GiftDataManager::getInstance(), &GiftDataManager::ReloadHeroSellInfo});
}

void EventHeroSellUIDialog::_OnClickButton_close() {
    EventHeroSellUIDialogGen::_OnClickButton_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void EventHeroSellUIDialog::OnHideDialog() {
    EventHeroSellUIDialogGen::OnHideDialog();
    // Pairs with the attach in OnShowDialog; without it the manager would go on redrawing a hidden
    // dialog.
    GiftDataManager::getInstance().observer.detach(GiftDataManager::HERO_SELL_CHANGE,
                                                   {this, &EventHeroSellUIDialog::_Redraw});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &EventHeroSellUIDialog::_ShowTime});
}

void EventHeroSellUIDialog::OnDestroyed() {
    // The pool's assets are released before the generated part of the dialog is torn down.
    _pool_point.UnloadUnusedAsset();
    EventHeroSellUIDialogGen::OnDestroyed();
}

// The monthly card.
void EventMonthUIDialog::showDialog(const std::string& str_title, const std::string& str_content,
                                    const std::string& str_confirm, const std::string& str_vip, int32_t price,
                                    std::function<void()> act_continue, const std::string& click_name) {
    // Everything is written into the loaded dialog before popUp at the end puts it up, which
    // relies on popUp showing this same instance. If loading fails, the continuation is dropped
    // without being run.
    auto* dialog = Tavrel::UIManager::instance().LoadUI<EventMonthUIDialog>();
    if (!dialog) return;
    setText(dialog->c_text_title, str_title);
    setText(dialog->c_text_content, str_content);
    setText(dialog->c_text_confirm, str_confirm);
    setText(dialog->c_text_vip, str_vip);
    setText(dialog->c_text_cost, std::to_string(price));
    dialog->ActionContinue = std::move(act_continue);
    dialog->ClickName = click_name;
    // The click name, otherwise used for the log, also tells which feature is asking.
    const bool world_boss = click_name == kWorldBossClick;
    // Without a VIP line the VIP button would stand empty: the card's button then takes the middle alone.
    const bool vip_line = !world_boss && !str_vip.empty();
    // The button's picture and its text are separate nodes, so both are switched; one missing from
    // the prefab is skipped.
    for (engine::Node* node : {dialog->c_imagebutton_bg2 ? dialog->c_imagebutton_bg2->node() : nullptr,
                               dialog->c_text_vip ? dialog->c_text_vip->node() : nullptr})
        if (node) node->setActive(vip_line);
    // The world boss goes on to nothing without the card: no "go on" line and no button that pays for it.
    if (dialog->c_text2_jixu) dialog->c_text2_jixu->node()->setActive(!world_boss);
    if (dialog->c_button_confirm) dialog->c_button_confirm->node()->setActive(!world_boss);
    // With a VIP line the card's button moves 120 units left to make room; without it the button
    // sits at 0, in the middle. Both cases set the position, so an earlier call's layout cannot
    // remain.
    if (dialog->c_imagebutton_bg1)
        dialog->c_imagebutton_bg1->node()->setAnchoredPosition({vip_line ? -120.0f : 0.0f, -10.0f});
    popUp(0.5f, static_cast<EventMonthUIDialog*>(nullptr));
}

void EventMonthUIDialog::_OnClickButton_buy() {
    EventMonthUIDialogGen::_OnClickButton_buy();
    // The payment's callback belongs to the manager, so the dialog can close at once. The stored
    // continuation is not run here: after buying the card the player has to start the feature's
    // action again.
    GameSDKManager::getInstance().Purchase(GiftMonthConfig::Instance().charge_cfg_id,
                                           {&GiftDataManager::getInstance(), &GiftDataManager::ReloadMonthInfo});
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void EventMonthUIDialog::_OnClickButton_confirm() {
    EventMonthUIDialogGen::_OnClickButton_confirm();
    // Copied out first, because removing the pop-up may end this object and its member with it.
    // The action runs after the removal, so it can open a pop-up of its own.
    auto action = ActionContinue;
    Tavrel::PopUpManager::instance().RemovePopUp(this);
    // Calling an empty std::function throws, and a caller may have given none.
    if (action) action();
}

void EventMonthUIDialog::_OnClickButton_vip() {
    EventMonthUIDialogGen::_OnClickButton_vip();
    PrivilegeCenterUIDialog::Open("1");
    // The click name goes to the log only from this button; the dialog itself stays open behind
    // the privilege center.
    Tavrel::LogService::LogButtonClick(ClickName);
}

// The monthly-card check of the features that offer a card benefit.
bool Utils::CheckMonthCardAndShowBuyDialog(const std::string& str_lang, int32_t vip_level, int32_t remain,
                                           int32_t price, std::function<void()> act_continue,
                                           const std::string& click_name) {
    // Below level 1 the VIP text stays empty, which makes showDialog hide the VIP button. The
    // texts come from one stem: "ABC" reads ABC_TITLE, ABC_CONTENT and ABC_CONFIRM, and ABC_VIP
    // takes the level and the remaining count.
    const std::string vip = vip_level < 1 ? std::string() : Lang::format(str_lang + "_VIP", vip_level, remain);
    return CheckMonthCardAndShowBuyDialog(Lang::get(str_lang + "_TITLE"), Lang::get(str_lang + "_CONTENT"),
                                          Lang::get(str_lang + "_CONFIRM"), vip, price, std::move(act_continue),
                                          click_name);
}

// True means the card is active and nothing was shown: the caller goes on by itself, and
// act_continue is not run. False means the dialog has taken over, and act_continue runs only if
// the player presses confirm. A caller that went on after false as well could do its action twice.
bool Utils::CheckMonthCardAndShowBuyDialog(const std::string& str_title, const std::string& str_content,
                                           const std::string& str_confirm, const std::string& str_vip, int32_t price,
                                           std::function<void()> act_continue, const std::string& click_name) {
    if (GiftDataManager::getInstance().ifMonthCardActive()) return true;
    EventMonthUIDialog::showDialog(str_title, str_content, str_confirm, str_vip, price, std::move(act_continue),
                                   click_name);
    return false;
}
