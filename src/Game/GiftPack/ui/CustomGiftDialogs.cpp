/*
 * Shows the custom-gift offers one page at a time and lets the player fill an offer's open slots
 * in a second pop-up. The offers come from CustomGiftProxy as pointers; _reloadInfo sorts them and
 * builds the page marks, and _updateInfos draws the page at _index_show. A tap on a slot hands
 * copies of its data to the choice dialog, whose OK sends a command and does not touch the page.
 * The page redraws when the proxy raises its gift update, which it listens for between show and
 * hide. A tick each second counts down and reloads the list at the end.
 */
#include <algorithm>
#include <charconv>
#include "Game/GiftPack/GiftPackScreens.h"

#include "Game/Common/WidgetRefs.h"
#include "Game/GiftPack/CustomGiftCommand.h"
#include "Game/GiftPack/CustomGiftProxy.h"
#include "Game/GiftPack/ui/CustomGiftPackageUIDialog.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Item/widgets/UIThingSelectable.h"
#include "engine/text/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/ChargeManager.h"

using Game::UIThingSelectable;

namespace {
using WidgetRefs::setText;
const Tavrel::ScreenEntry<CustomGiftScreen> kCustomGiftScreen{
    [](const CustomGiftScreen& s) { CustomGiftPackageUIDialog::Open(s.gift); }};
const Tavrel::ScreenClass<CustomGiftPackageUIDialog> kOffers{CustomGiftPackageUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<CustomGiftContentSelectUIDialog> kChoice{CustomGiftContentSelectUIDialog::PREFAB_PATH};

using WidgetRefs::show;
}  // namespace

// The offers.
void CustomGiftPackageUIDialog::Open(const std::string& param) {
    // from_chars leaves the value alone when it finds no number or one too large, so empty or
    // unreadable text gives 0, the first page.
    int32_t gift_id = 0;
    std::from_chars(param.data(), param.data() + param.size(), gift_id);
    Tavrel::PopUpManager::instance().AddPopUp<CustomGiftPackageUIDialog>(
        {.param = engine::Any(gift_id), .show_mask = true, .click_mask_close = true, .mask_alpha = 0.8f});
}

void CustomGiftPackageUIDialog::OnAwake() {
    CustomGiftPackageUIDialogGen::OnAwake();
    // The template must be in place before OnShowDialog, whose _reloadInfo spawns the page marks
    // from it.
    if (c_toggle_temp) _pool_point.SetTemplateObjectTemplate(c_toggle_temp->node());
    if (c_text_left_time) c_text_left_time->setTicking(true);  // a new time every second
}

void CustomGiftPackageUIDialog::OnShowDialog(const engine::Any& param) {
    CustomGiftPackageUIDialogGen::OnShowDialog(param);
    // OnHideDialog takes back this listener and the tick below with the same object and method
    // pairs; change them together.
    CustomGiftProxy::getInstance().observer.attach(CustomGiftProxy::OBSERVER_CODE_GIFT_UPDATE,
                                                   {this, &CustomGiftPackageUIDialog::_updateInfos}, false);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &CustomGiftPackageUIDialog::_onSecond});
    // tryGet gives null when the parameter holds no int32_t, as with the default empty one; that
    // counts as gift id 0.
    const int32_t* gift_id = param.tryGet<int32_t>();
    _reloadInfo(gift_id ? *gift_id : 0);
}

// Gives 0, the "no particular offer" value of _reloadInfo, while the index lies outside the list.
// That happens before the first load, and for a moment after next or prev has stepped past an end.
int CustomGiftPackageUIDialog::shownGift() const {
    return _index_show >= 0 && static_cast<std::size_t>(_index_show) < lst_infos.size()
               ? lst_infos[_index_show]->gift_id
               : 0;
}

// Rebuilds list, marks and index together, because a mark belongs to the offer at the same index.
// It runs on showing, when the number of offers changes and when the time is up. _updateInfos
// fetches the list again at once, and goes on to draw because the count is still the same.
void CustomGiftPackageUIDialog::_reloadInfo(int32_t gift_id) {
    lst_infos = CustomGiftProxy::getInstance().getCustomGiftShow();
    if (lst_infos.empty()) {
        Tavrel::PopUpManager::instance().RemovePopUp(this);
        return;
    }
    // Stable, so offers that compare equal keep the order the proxy gave them.
    std::stable_sort(lst_infos.begin(), lst_infos.end(),
                     [](const CustomGiftInfo* a, const CustomGiftInfo* b) { return a->CompareTo(*b) < 0; });
    // The pointers go before the marks return to the pool, so none is left pointing at a mark no
    // longer in use.
    _lst_point.clear();
    _pool_point.DespawnAllToHideLayer();
    _index_show = 0;
    for (std::size_t i = 0; i < lst_infos.size(); ++i) {
        if (!c_toggle_group_tabs) break;
        if (engine::Toggle* mark = _pool_point.Spawn(c_toggle_group_tabs->node())) {
            mark->setIsOnWithoutNotify(false);
            _lst_point.push_back(mark);
        }
        // An id that is not in the list leaves the index at 0. With sorted ids 7, 9 and 12, asking
        // for 9 gives index 1, and asking for 5 gives index 0.
        if (gift_id != 0 && lst_infos[i]->gift_id == gift_id) _index_show = static_cast<int>(i);
    }
    _updateInfos();
}

// Both the proxy's update handler and the redraw after paging. The parameter is there for the
// observer's signature and is not read.
void CustomGiftPackageUIDialog::_updateInfos(const engine::Any&) {
    if (lst_infos.empty()) return;
    // The offers may have grown since the pages were built: take them again, keeping the page shown.
    const int32_t shown = shownGift();
    auto current = CustomGiftProxy::getInstance().getCustomGiftShow();
    // Marks and list no longer match when the count differs, so everything is rebuilt. The gift id
    // is passed because the same offer may now have another index.
    if (current.size() != lst_infos.size()) return _reloadInfo(shown);
    const int count = static_cast<int>(lst_infos.size());
    // Next and prev step without looking at the ends and rely on this clamp: of 3 pages, index 3
    // becomes 2 and -1 becomes 0. The list is not empty here, so the upper bound is at least 0, as
    // clamp requires.
    _index_show = std::clamp(_index_show, 0, count - 1);
    show(c_button_prev, _index_show > 0);
    show(c_button_next, _index_show < count - 1);
    const CustomGiftInfo& info = *lst_infos[_index_show];
    const auto& config = info.config;
    setText(c_text_content, Lang::format("CUSTOM_GIFT_CONTENT", config.content_gold_show()));
    setText(c_text_discount, Lang::format("{0} OFF_DIS", config.discount_show()));
    // The store product is looked up under the gift id itself. While the store has no product for
    // it, the price from the gift's own config is shown with a dollar sign.
    auto product = ChargeManager::getInstance().getChargeConfig(config.gift_id());
    setText(c_text_price,
            product ? ChargeManager::getInstance().GetLocalizationPriceText(product) : "$" + config.gift_price());
    // Taken anew from the end time on each redraw, then counted down by _onSecond, which also
    // writes the text.
    _time_left = info.end_time - Tavrel::TimeUtil::now();
    // Choice slots come before the fixed items: both fill the same parent, and the fixed ones are
    // moved to its end.
    _showChoiceSlots(info);
    _showFixedRewards(info);
    // There can be fewer marks than offers, when the tab group is absent or a spawn gave nothing,
    // hence the check.
    if (static_cast<std::size_t>(_index_show) < _lst_point.size()) _lst_point[_index_show]->setIsOnWithoutNotify(true);
    // Done even when this offer names no figure, so that the figure of the page before does not
    // stay on.
    Tavrel::SpineManager::destroySpine(_spine_hero);
    if (!config.spine_hero_name().empty() && c_sceneobject_hero_skin)
        _spine_hero =
            Tavrel::SpineManager::getInstance().getSpine(config.spine_hero_name(), c_sceneobject_hero_skin->node());
}

// One cell per slot the player fills: the item chosen, or the empty look; a tap opens the slot's choice.
void CustomGiftPackageUIDialog::_showChoiceSlots(const CustomGiftInfo& info) {
    // These pointers lead to cells that the next line gives back. The pool is shared, and id() is
    // the same key that Spawn gets below, so it marks this dialog's cells.
    _lst_gift_select.clear();
    UIThingSelectablePool::getInstance().DespawnToHideLayer(id());
    const int32_t gift_id = info.gift_id;
    for (const CustomGiftSelectInfo& slot : info.lst_select_info) {
        if (!c_sceneobject_rewards) break;
        ThingPtr thing = slot.config
                             ? ThingFactory::ReadThing(slot.config->reward(), "custom gift reply, select config reward")
                             : nullptr;
        UIThingSelectable* cell = UIThingSelectablePool::getInstance().Spawn(c_sceneobject_rewards->node(), id());
        if (!cell) continue;
        // A copy, because the tap comes long after this loop, when the reference into the proxy's
        // data may no longer hold.
        const CustomGiftSelectInfo chosen = slot;
        auto open_choice = [chosen, gift_id] { CustomGiftContentSelectUIDialog::Show(chosen, gift_id); };
        // Both kinds of tap open the same choice, so a filled slot can be changed just as an empty
        // one can be filled.
        cell->on_no_thing_click = {this, open_choice};
        cell->onIconClick = {this, [open_choice](const ThingPtr&) { open_choice(); }};
        if (thing) {
            // Pooled cells may still carry the handler of an earlier use, so both branches set it:
            // none for a filled cell, one that does nothing for an empty cell.
            cell->on_long_press = {};
            cell->showThing(thing, false, false);
            cell->SetSelectingIcon();
        } else {
            cell->on_long_press = {this, [] {}};
            cell->SetNoItem();
            cell->HideThingAll();
            // A freshly spawned cell takes its looks on waking; the empty look must show at once.
            if (engine::Node* empty = cell->node()->findDeep("No_Select")) empty->setActive(true);
        }
        _lst_gift_select.push_back(cell);
    }
}

// The items every buyer gets, after the chosen ones.
void CustomGiftPackageUIDialog::_showFixedRewards(const CustomGiftInfo& info) {
    // Runs before the parent is checked, so the last page's items are cleared in either case.
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(id());
    if (!c_sceneobject_rewards) return;
    for (const ThingPtr& thing :
         ThingFactory::ReadThings(info.config.gift_content(), "custom gift reply, gift_content"))
        if (thing)
            if (UIThing* cell = UIThingClickTipsPool::getInstance().Spawn(c_sceneobject_rewards->node(), id())) {
                cell->showThing(thing, false, false);
                // A reused cell may sit anywhere among its siblings. Moving each to the end in
                // turn gives the content's order: for items A and B, first A goes last, then B
                // behind it.
                cell->node()->setAsLastSibling();
            }
}

// With 2 seconds left the next ticks show 1 and then 0, and the tick after that reloads. The
// reload starts at the first page, or closes the dialog when no offer is open.
void CustomGiftPackageUIDialog::_onSecond() {
    if (_time_left < 1) return _reloadInfo(0);
    --_time_left;
    setText(c_text_left_time, Lang::format("TIME_LEFT", Tavrel::TimeUtil::GetTimeStrHHMMSS(_time_left)));
}

void CustomGiftPackageUIDialog::_OnClickButton_next() {
    CustomGiftPackageUIDialogGen::_OnClickButton_next();
    // May step past the last page; _updateInfos brings it back.
    ++_index_show;
    _updateInfos();
}

void CustomGiftPackageUIDialog::_OnClickButton_prev() {
    CustomGiftPackageUIDialogGen::_OnClickButton_prev();
    --_index_show;
    _updateInfos();
}

// An open slot stops the purchase and keeps the dialog open. After that check the dialog closes
// whether the store knew the product or not, without waiting for the payment.
void CustomGiftPackageUIDialog::_OnClickButton_buy() {
    for (UIThingSelectable* cell : _lst_gift_select)
        if (cell->cur_state() == UIThingSelectable::State::None)
            return Prompt::autoAlert(Lang::get("CUSTOM_GIFT_NEED_SELECT"));
    if (lst_infos.empty()) return;
    auto& charge = ChargeManager::getInstance();
    if (auto product = charge.getChargeConfig(lst_infos[_index_show]->config.gift_id())) {
        CustomGiftPackageUIDialogGen::_OnClickButton_buy();
        charge.requestCharge(product);
    } else {
        // Asks the store for its products again, so that a later try can find this one.
        charge.requestAllProductInfo();
        Prompt::autoAlert("Please try later");
    }
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void CustomGiftPackageUIDialog::OnHideDialog() {
    CustomGiftPackageUIDialogGen::OnHideDialog();
    CustomGiftProxy::getInstance().observer.detach(CustomGiftProxy::OBSERVER_CODE_GIFT_UPDATE,
                                                   {this, &CustomGiftPackageUIDialog::_updateInfos});
    _lst_point.clear();
    _pool_point.DespawnAllToHideLayer();
    Tavrel::SpineManager::destroySpine(_spine_hero);
    // Without this the scheduler would go on ticking a hidden dialog, which could reload its list
    // or try to close itself.
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &CustomGiftPackageUIDialog::_onSecond});
}

void CustomGiftPackageUIDialog::OnDestroyed() {
    // Repeated from OnHideDialog for the case of a figure still held when the dialog is destroyed.
    Tavrel::SpineManager::destroySpine(_spine_hero);
    _pool_point.UnloadUnusedAsset();
    CustomGiftPackageUIDialogGen::OnDestroyed();
}

// The slot choice.
void CustomGiftContentSelectUIDialog::Show(const CustomGiftSelectInfo& slot, int32_t gift_id) {
    // The dialog is filled before it is put up, so a slot type without choices never shows an
    // empty pop-up. This relies on AddPopUp showing the instance that LoadUI returned.
    auto* dialog = Tavrel::UIManager::instance().LoadUI<CustomGiftContentSelectUIDialog>();
    if (!dialog || !dialog->_UpdateInfo(slot, gift_id)) return;
    Tavrel::PopUpManager::instance().AddPopUp<CustomGiftContentSelectUIDialog>(
        {.show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f});
}

void CustomGiftContentSelectUIDialog::OnAwake() {
    CustomGiftContentSelectUIDialogGen::OnAwake();
    if (c_uithingselectableuitpl_select)
        _thing_select =
            Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingSelectable>(c_uithingselectableuitpl_select->node());
    if (c_uithingselectableuitpl) {
        // The component is added to the template first, since the pool hands out its copies as
        // UIThingSelectable.
        Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingSelectable>(c_uithingselectableuitpl->node());
        _pool.SetTemplateObjectTemplate(c_uithingselectableuitpl->node());
    }
}

// Fills the dialog for one slot. False means the slot's type has no list of choices, and then
// nothing has been changed yet.
bool CustomGiftContentSelectUIDialog::_UpdateInfo(const CustomGiftSelectInfo& slot, int32_t gift_id) {
    const auto& choices = CustomGiftSelectConfigManager::Instance();
    const std::vector<int32_t>* ids = choices.GetConfigByType(slot.gift_type);
    if (!ids) return false;
    _gift_id = gift_id;
    _slot_type = slot.gift_type;
    _slot_choice = slot.config ? std::optional<int32_t>(slot.config->cfg_id()) : std::nullopt;
    _pool.DespawnAllToHideLayer();
    _dic_select_config.clear();
    // The preview starts empty; the loop replaces it when it meets the choice already made.
    _ShowNoChoice();
    for (int32_t cfg_id : *ids) {
        const auto* choice = choices.GetConfig(cfg_id);
        if (!choice || choice->reward().empty() || !c_content_root) continue;
        ThingPtr thing = ThingFactory::ReadThing(choice->reward(), "custom gift reply, select config reward");
        UIThingSelectable* cell = _pool.Spawn(c_content_root->node());
        if (!cell || !thing) continue;
        cell->showThing(thing, false, true);
        // An unset choice equals no id, so nothing is marked then. With choice 12 and ids 11, 12
        // and 13, the second cell is selected and shown in the preview.
        if (_slot_choice == cfg_id) {
            cell->SetSelecting();
            _ShowThingSelect(thing, cfg_id);
        } else {
            cell->SetNoSelecting();
        }
        // _toggle gets only the cell, and finds the choice behind it through this map.
        _dic_select_config[cell] = cfg_id;
        cell->onIconClick = {this, [this, cell](const ThingPtr&) { _toggle(cell); }};
    }
    return true;
}

// Keeps the remembered choice and the preview in step. If either the item or the id is absent,
// both are cleared.
void CustomGiftContentSelectUIDialog::_ShowThingSelect(const ThingPtr& thing, std::optional<int32_t> cfg_id) {
    if (thing && cfg_id) {
        _slot_choice = cfg_id;
        if (_thing_select) {
            _thing_select->SetSelectingIconNow();
            _thing_select->showThing(thing, false, false);
        }
        return;
    }
    _slot_choice.reset();
    _ShowNoChoice();
}

// The preview's empty look: its "+" without the last choice's picture or a blank frame under it.
void CustomGiftContentSelectUIDialog::_ShowNoChoice() {
    if (!_thing_select) return;
    _thing_select->SetNoItem();
    _thing_select->HideThingAll();
}

void CustomGiftContentSelectUIDialog::_toggle(UIThingSelectable* cell) {
    // Read before the loop below resets every cell; read later, a second tap on the selected cell
    // could not be told from a first one and would never clear the choice.
    const bool was_selected = cell->cur_state() == UIThingSelectable::State::Selecting_Arrow;
    for (UIThingSelectable* other : _pool.GetActive(0)) other->SetNoSelecting();
    if (was_selected) return _ShowThingSelect(nullptr, std::nullopt);
    cell->SetSelecting();
    auto found = _dic_select_config.find(cell);
    const auto* choice = found == _dic_select_config.end()
                             ? nullptr
                             : CustomGiftSelectConfigManager::Instance().GetConfig(found->second);
    _ShowThingSelect(
        choice ? ThingFactory::ReadThing(choice->reward(), "custom gift reply, select config reward") : nullptr,
        choice ? std::optional<int32_t>(choice->cfg_id()) : std::nullopt);
}

void CustomGiftContentSelectUIDialog::_OnClickButton_ok() {
    CustomGiftContentSelectUIDialogGen::_OnClickButton_ok();
    // Looked up again by id, because the offer may have gone while the dialog was open. In that
    // case nothing is sent and the dialog just closes.
    if (const CustomGiftInfo* info = CustomGiftProxy::getInstance().get(_gift_id)) {
        // Starts without content, so confirming with no cell selected sends the slot as empty.
        CustomGiftSelectInfo select{_slot_type, std::nullopt};
        if (_slot_choice)
            if (const auto* choice = CustomGiftSelectConfigManager::Instance().GetConfig(*_slot_choice))
                select.config = *choice;
        CustomGiftCommand::RewardSelect(_gift_id, info->GetContentSelect(select));
    }
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
