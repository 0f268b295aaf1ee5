/*
 * Runs the lucky wheel's page: eight prize slots, key prices, progress towards a spin gift, and
 * the spin itself. A spin button sends a request after a key check; the play event then turns the
 * wheel to the last prize won, and the end of the turn opens the reward screen. The prizes wait in
 * _won between those two steps, and _positon remembers the slot from which the next turn is
 * counted. The dialog's mask is up from the play event until the turn ends. A popup at the end
 * lists the spin gifts with the condition of each.
 */
#include "Game/TimedEvent/ui/EventLuckyPlaceWheelUITpl.h"

#include "Game/Common/LinkUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/WheelTurn.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Player/User.h"
#include "Game/TimedEvent/EventCountDown.h"
#include "Game/TimedEvent/EventManager.h"
#include "Game/TimedEvent/ui/EventLuckyPlaceUIDialog.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
const Tavrel::ScreenClass<EventLuckyPlaceWheelGiftUIDialog> kGiftPreview{EventLuckyPlaceWheelGiftUIDialog::PREFAB_PATH};

using ServerShared::ThingType;

constexpr int32_t kWheel = 32;
// Kept as text because the link call in _OnClickButton_add_key takes its target as a string.
constexpr const char* kGiftTab = "33";

int32_t luckyKey() { return Tavrel::CommonGlobalConfig::Instance().GOODS_LUCKY_PLACE_ID; }
int luckyKeys() { return GoodsManager::getInstance().getGoodsCount(luckyKey()); }

template <class W>
void setShown(const engine::Ref<W>& widget, bool shown) {
    if (widget) widget->node()->setActive(shown);
}

EventLuckyPlaceUIDialog* luckyDialog() { return LoadedEventDialog<EventLuckyPlaceUIDialog>(); }
}  // namespace

// ---- a slot ----

void ItemEventLuckyPlaceWheelUITpl::OnAwake() {
    ItemEventLuckyPlaceWheelUITplGen::OnAwake();
    if (c_uithinguitpl)
        _ui_thing = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingClickTips>(c_uithinguitpl->node());
}

// Keeps its own copy of the row, so the slot does not depend on the caller's list, which is a
// local in _UpdateInfo.
void ItemEventLuckyPlaceWheelUITpl::UpdateInfo(const ProtoMessage::MsgEventLuckyPlaceWheelConfig& config) {
    _config = config;
    // The slot may be filled before its own OnAwake has run, so the icon is bound on demand;
    // without an icon widget there is nothing to draw.
    if (!_ui_thing) OnAwake();
    if (!_ui_thing) return;
    // A slot whose items the reply left out shows no icon rather than a blank one.
    ThingPtr thing = ThingFactory::create(config.thing_des());
    _ui_thing->node()->setActive(thing != nullptr);
    if (thing) _ui_thing->showThing(thing, false, false, false, false, false);
}

// ---- the wheel ----

void EventLuckyPlaceWheelUITpl::OnAwake() {
    EventLuckyPlaceWheelUITplGen::OnAwake();
    const engine::Ref<Tavrel::UIBinder>* slots[kSlots] = {
        &c_itemeventluckyplacewheeluitpl_1, &c_itemeventluckyplacewheeluitpl_2, &c_itemeventluckyplacewheeluitpl_3,
        &c_itemeventluckyplacewheeluitpl_4, &c_itemeventluckyplacewheeluitpl_5, &c_itemeventluckyplacewheeluitpl_6,
        &c_itemeventluckyplacewheeluitpl_7, &c_itemeventluckyplacewheeluitpl_8};
    // An unbound slot is stored as null instead of being left out, so the slots after it keep
    // their index.
    for (const auto* slot : slots)
        _items.emplace_back(
            *slot ? Tavrel::SceneObjectEx::AddComponentIfNeeded<ItemEventLuckyPlaceWheelUITpl>((*slot)->node())
                  : nullptr);
    if (c_uithinguitpl)
        _gift_icon = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingClickTips>(c_uithinguitpl->node());
}

// The index counts from 0, unlike prize positions, which count from 1. Null is returned outside
// the list and for an unbound slot.
ItemEventLuckyPlaceWheelUITpl* EventLuckyPlaceWheelUITpl::slot(int index) const {
    return index >= 0 && index < static_cast<int>(_items.size()) ? _items[index].get() : nullptr;
}

// Attaches the handlers once per showing; _attached turns a second show without a hide into a
// no-op.
void EventLuckyPlaceWheelUITpl::OnShow() {
    EventLuckyPlaceWheelUITplGen::OnShow();
    if (_attached) return;
    _attached = true;
    auto& events = EventManager::Instance().observer;
    events.attach(EventManager::UPDATE_LUCKY_PLACE_WHEEL_INFO, {this, &EventLuckyPlaceWheelUITpl::_UpdateInfo});
    events.attach(EventManager::UPDATE_LUCKY_PLACE_WHEEL_PLAY, {this, &EventLuckyPlaceWheelUITpl::_Play}, false);
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &EventLuckyPlaceWheelUITpl::_UpdateGoodsChange}, false);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &EventLuckyPlaceWheelUITpl::_OnSecondsUpdate});
    // Draws the remaining time at once instead of waiting for the scheduler's next second.
    _OnSecondsUpdate();
}

void EventLuckyPlaceWheelUITpl::OnHide() {
    _Release();
    EventLuckyPlaceWheelUITplGen::OnHide();
}

void EventLuckyPlaceWheelUITpl::OnDestroyed() {
    _Release();
    EventLuckyPlaceWheelUITplGen::OnDestroyed();
}

// Called from both hiding and destruction. The flag lets the detaching run once per showing, and
// the detaches mirror the attaches in OnShow.
void EventLuckyPlaceWheelUITpl::_Release() {
    if (_attached) {
        auto& events = EventManager::Instance().observer;
        events.detach(EventManager::UPDATE_LUCKY_PLACE_WHEEL_INFO, {this, &EventLuckyPlaceWheelUITpl::_UpdateInfo});
        events.detach(EventManager::UPDATE_LUCKY_PLACE_WHEEL_PLAY, {this, &EventLuckyPlaceWheelUITpl::_Play});
        GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                    {this, &EventLuckyPlaceWheelUITpl::_UpdateGoodsChange});
        Tavrel::Scheduler::getInstance().UnregisterSecond({this, &EventLuckyPlaceWheelUITpl::_OnSecondsUpdate});
    }
    _attached = false;
    // The next turn counts its steps from slot 1 again.
    _positon = 1;
}

// Redraws slots, gift progress and prices from EventManager. The prize rows are chosen by the
// player's level.
void EventLuckyPlaceWheelUITpl::_UpdateInfo(const engine::Any&) {
    _positon = 1;
    EventManager& events = EventManager::Instance();
    const auto rows = events.GetLuckyPlaceWheelList(User::level);
    // The loop below reads eight rows by index, so a shorter list has to stop here.
    if (static_cast<int>(rows.size()) < kSlots) return;
    for (int k = 0; k < kSlots; ++k)
        if (auto* item = slot(k)) item->UpdateInfo(rows[k]);
    if (const auto* gift = events.LuckyPlaceWheelGiftConfigMaps.find(events.LuckyPlaceWheelGiftId)) {
        // Progress is the sum of two parts. With 20 from GetAlreadyCondition, a progress of 5 and
        // a condition of 50, the bar stands at 0.5 and the text reads 25/50.
        const int32_t reached = events.GetAlreadyCondition() + events.LuckyPlaceWheelGiftProgress;
        // A condition of 0 would make the bar divide by zero: it reads full.
        if (c_slider_process)
            c_slider_process->setValue(
                gift->condition() > 0 ? static_cast<float>(reached) / static_cast<float>(gift->condition()) : 1.0f);
        if (c_text_process) c_text_process->setText(std::to_string(reached) + "/" + std::to_string(gift->condition()));
        if (_gift_icon) {
            ThingPtr thing = ThingFactory::create(gift->reward_str());
            _gift_icon->node()->setActive(thing != nullptr);
            if (thing) _gift_icon->showThing(thing);
        }
    } else {
        setShown(c_button_gift, false);
        if (_gift_icon) _gift_icon->node()->setActive(false);
        setShown(c_slider_process, false);
    }
    setShown(c_image_gift_red_point, events.LuckyPlaceWheelGiftCanReceive());
    _UpdateCost();
}

// Refreshes what depends on the number of keys held. If the key's configuration or its picture
// cannot be found, the icons stay as they are while prices, dots and count are still updated.
void EventLuckyPlaceWheelUITpl::_UpdateCost() {
    if (auto config = GoodsConfigManager::getInstance().getConfig(luckyKey())) {
        if (auto sprite = Utils::loadSprite(config->icon_path(), ownerKey())) {
            if (c_image_cost1) c_image_cost1->setSprite(sprite);
            if (c_image_cost10) c_image_cost10->setSprite(sprite);
            if (c_image_icon_key) c_image_icon_key->setSprite(sprite);
        }
    }
    const int keys = luckyKeys();
    // Green means affordable, red means not: with 4 keys the price 1 is green and the price 10 is
    // red.
    auto price = [keys](int cost) {
        return Tavrel::ColorUtil::makeRichTextColor(
            std::to_string(cost), keys >= cost ? Tavrel::ColorUtil::TEXT_GREEN : Tavrel::ColorUtil::TEXT_RED);
    };
    if (c_text_cost1) c_text_cost1->setText(price(1));
    if (c_text_cost10) c_text_cost10->setText(price(10));
    setShown(c_image_cost1_red_point, keys > 0);
    // More than 9 is the same as at least 10, the price of the ten-spin button, so this dot agrees
    // with the green price.
    setShown(c_image_cost10_red_point, keys > 9);
    if (c_text_count_key) c_text_count_key->setText(std::to_string(keys));
}

void EventLuckyPlaceWheelUITpl::_UpdateGoodsChange(const engine::Any&) { _UpdateCost(); }

void EventLuckyPlaceWheelUITpl::_OnSecondsUpdate() {
    ShowEventItemTimeLeft<EventLuckyPlaceUIDialog>(kWheel, c_text_count_down.get());
}

// The count is both the number of keys checked and the number of spins requested. Nothing turns
// yet; the wheel moves when the server's answer reaches _Play.
void EventLuckyPlaceWheelUITpl::_Spin(int32_t count) {
    if (!Utils::checkThingEnough(ThingType::Goods, luckyKey(), count, true)) return;
    EventManager::Instance().RequestEventLuckyPlaceWheelPlay(count);
}

void EventLuckyPlaceWheelUITpl::_OnClickButton_one() {
    EventLuckyPlaceWheelUITplGen::_OnClickButton_one();
    _Spin(1);
}

void EventLuckyPlaceWheelUITpl::_OnClickButton_ten() {
    EventLuckyPlaceWheelUITplGen::_OnClickButton_ten();
    _Spin(10);
}

// Handles the answer to a spin. It stores the prizes, works out how far to turn and starts the
// turn; showing the prizes is left to _OnTurned.
void EventLuckyPlaceWheelUITpl::_Play(const engine::Any& won) {
    if (auto* dialog = luckyDialog()) dialog->SetUIMask(true);
    EventManager& events = EventManager::Instance();
    _won.clear();
    // Slot 1 is the target when the payload has another type or holds no id known to the
    // configuration.
    int32_t target = 1;
    if (const auto* ids = won.tryGet<std::vector<int32_t>>()) {
        for (int32_t id : *ids) {
            const auto* row = events.LuckyPlaceWheelConfigMaps.find(id);
            if (!row) continue;
            _won.push_back(row->thing_des());
            // Overwritten for each known id, so a ten-spin stops at the last of them while the
            // prizes of the others are still kept.
            target = row->position();
        }
    }
    // Makes the turn go forward: from slot 6 to slot 2 the difference of -4 becomes 4 steps, and
    // from 2 to 5 it is simply 3. The same slot gives 0. This holds for positions from 1 to 8.
    int32_t steps = target - _positon;
    if (target < _positon) steps += kSlots;
    _positon = target;
    // Without a wheel image there is no turn to wait for, so the finish is called directly;
    // otherwise the mask would stay up and the prizes would not be shown.
    if (c_image_wheel)
        Utils::turnWheel(c_image_wheel->node(), steps, {this, &EventLuckyPlaceWheelUITpl::_OnTurned});
    else
        _OnTurned();
    _UpdateCost();
}

// Finishes the spin: turns the stored texts into items, opens the reward screen and lowers the
// mask raised in _Play. A text that yields no item is left out of the screen.
void EventLuckyPlaceWheelUITpl::_OnTurned() {
    std::vector<ThingPtr> things;
    for (const std::string& prize : _won)
        if (ThingPtr thing = ThingFactory::create(prize)) things.push_back(thing);
    _won.clear();
    Tavrel::openScreen(RewardScreen{things, true, "", {}});
    if (auto* dialog = luckyDialog()) dialog->SetUIMask(false);
}

void EventLuckyPlaceWheelUITpl::_OnClickButton_add_key() {
    EventLuckyPlaceWheelUITplGen::_OnClickButton_add_key();
    LinkUtils::linkStart(LinkType::OPEN_EVENT, kGiftTab);
}

// Claims the spin gift if it can be received, and otherwise shows what it contains. With no
// current gift the click does nothing.
void EventLuckyPlaceWheelUITpl::_OnClickButton_gift() {
    EventLuckyPlaceWheelUITplGen::_OnClickButton_gift();
    EventManager& events = EventManager::Instance();
    const auto* gift = events.LuckyPlaceWheelGiftConfigMaps.find(events.LuckyPlaceWheelGiftId);
    if (!gift) return;
    if (events.LuckyPlaceWheelGiftCanReceive()) return events.RequestEventLuckyPlaceWheelGiftReceive();
    if (!_gift_icon) return;
    // The icon is given the current gift first, so that the tips opened next belong to it.
    if (ThingPtr thing = ThingFactory::create(gift->reward_str())) _gift_icon->showThing(thing);
    _gift_icon->ShowTips();
}

void EventLuckyPlaceWheelUITpl::_OnClickButton_reward() {
    EventLuckyPlaceWheelUITplGen::_OnClickButton_reward();
    EventLuckyPlaceWheelGiftUIDialog::Open();
}

// ---- the spin gifts' preview ----

void ItemEventLuckyPlaceWheelGiftUITpl::showPointAward(int32_t no, const std::string& award) {
    if (c_text_num) c_text_num->setText(std::to_string(no));
    _showAward(award);
}

// The icons come from a pool shared beyond this row, so they are grouped by the row's id. Giving
// back that group first clears the row's old icons without touching those of other rows.
void ItemEventLuckyPlaceWheelGiftUITpl::_showAward(const std::string& award) {
    auto& icons = UIThingClickTipsPool::getInstance();
    const int group = static_cast<int>(id());
    icons.DespawnToHideLayer(group);
    if (!c_scroll_view_content) return;
    // If CreateThings returns no value, the loop runs over an empty list and the row simply has no
    // icons.
    for (const ThingPtr& thing : ThingFactory::CreateThings(award, false).value_or(std::vector<ThingPtr>{})) {
        if (!thing) continue;
        UIThingClickTips* icon = icons.Spawn(c_scroll_view_content->node(), group);
        if (!icon) continue;
        icon->node()->setAsLastSibling();
        icon->showThing(thing);
    }
}

// The icons belong to the shared pool but hang under this row's content, so they are handed back
// before the row itself is torn down.
void ItemEventLuckyPlaceWheelGiftUITpl::OnDestroyed() {
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    ItemEventLuckyPlaceWheelGiftUITplGen::OnDestroyed();
}

void EventLuckyPlaceWheelGiftUIDialog::Open() {
    Tavrel::PopUpManager::instance().AddPopUp<EventLuckyPlaceWheelGiftUIDialog>();
}

void EventLuckyPlaceWheelGiftUIDialog::OnAwake() {
    EventLuckyPlaceWheelGiftUIDialogGen::OnAwake();
    if (c_itemeventluckyplacewheelgiftuitpl)
        _pool.SetTemplateObjectTemplate(c_itemeventluckyplacewheelgiftuitpl->node());
}

void EventLuckyPlaceWheelGiftUIDialog::OnShowDialog(const engine::Any& param) {
    EventLuckyPlaceWheelGiftUIDialogGen::OnShowDialog(param);
    UpdateInfo();
}

// Rebuilds the list from the gift configuration. Old rows go back to the pool first, so a repeated
// call does not add duplicates, and the rows appear in the map's order without sorting.
void EventLuckyPlaceWheelGiftUIDialog::UpdateInfo() {
    _pool.DespawnAllToHideLayer();
    if (c_text_title) c_text_title->setText(Lang::get("奖励"));
    if (!c_scroll_view_content) return;
    for (const auto& [cfg_id, gift] : EventManager::Instance().LuckyPlaceWheelGiftConfigMaps) {
        ItemEventLuckyPlaceWheelGiftUITpl* row = _pool.Spawn(c_scroll_view_content->node());
        if (!row) continue;
        row->node()->setAsLastSibling();
        // The number shown beside the reward is the gift's condition, not its config id.
        row->showPointAward(gift.condition(), gift.reward_str());
    }
}

std::vector<ItemEventLuckyPlaceWheelGiftUITpl*> EventLuckyPlaceWheelGiftUIDialog::rows() const {
    // The rows are spawned without naming a group and are read back here as group 0.
    return _pool.GetActive(0);
}

void EventLuckyPlaceWheelGiftUIDialog::_OnClickBtn_close() {
    EventLuckyPlaceWheelGiftUIDialogGen::_OnClickBtn_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

// Confirming does the same as closing: the popup is a preview and has nothing to submit.
void EventLuckyPlaceWheelGiftUIDialog::_OnClickButton_confirm() {
    EventLuckyPlaceWheelGiftUIDialogGen::_OnClickButton_confirm();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
