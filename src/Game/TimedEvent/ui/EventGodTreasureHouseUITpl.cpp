/*
 * Draws one layer of boxes and plays what the server's replies reveal. While the tab is shown it
 * listens to EventManager, so a click sends a request and the picture changes when the matching
 * event comes back. An info event rebuilds the grid, a single-box event plays one opening, a
 * one-key event plays a list of openings chained by callbacks, and a next-layer event runs an
 * effect before a rebuild. Boxes are drawn from the config ids held by EventManager, and the
 * dialog's mask is raised during these animations. Delayed steps compare a captured counter with
 * the current one, so hiding the tab cancels them. A separate popup previews the best prize of the
 * layers.
 */
#include "Game/TimedEvent/ui/EventGodTreasureHouseUITpl.h"

#include <algorithm>

#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/TimedEvent/EventCountDown.h"
#include "Game/TimedEvent/EventManager.h"
#include "Game/TimedEvent/ui/EventUIDialog.h"
#include "engine/text/Text.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Global.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
const Tavrel::ScreenClass<EventTreasureHouseRewardUIDialog> kPrizes{EventTreasureHouseRewardUIDialog::PREFAB_PATH};

using ServerShared::ThingType;

constexpr int32_t kTreasureHouse = 2;
constexpr int32_t kGiftTab = 3;

// The key's goods id comes from the global configuration and is read again at each call.
int32_t godKey() { return Tavrel::CommonGlobalConfig::Instance().GOODS_GOD_KEY; }

// Widgets may be unbound in the prefab, so a null reference is skipped instead of being
// dereferenced.
template <class W>
void setShown(const engine::Ref<W>& widget, bool shown) {
    if (widget) widget->node()->setActive(shown);
}

// Callers test the result for null, since the tab's delayed steps may run when no such dialog is
// loaded.
EventUIDialog* goddessDialog() { return LoadedEventDialog<EventUIDialog>(); }

void setMask(bool shown) {
    if (auto* dialog = goddessDialog()) dialog->SetUIMask(shown);
}

// A row found in a box; null when the configuration does not have it.
const ProtoMessage::MsgEventGodTreasureHouseConfig* rowOf(int32_t cfg_id) {
    return EventManager::Instance().GodTreasureHouseConfigMaps.find(cfg_id);
}
}  // namespace

// ---- a box ----

void ItemEventGodTreasureHouseUITpl::OnAwake() {
    ItemEventGodTreasureHouseUITplGen::OnAwake();
    if (c_uithinguitpl) _thing = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingClickTips>(c_uithinguitpl->node());
}

// Redraws the box from scratch for a number and a config id. An id of 0 is a closed box; an id
// with no configuration row is drawn the same way, but _cfg_id keeps it, so a click on that box
// sends no request.
void ItemEventGodTreasureHouseUITpl::UpdateInfo(int32_t box_no, int32_t cfg_id) {
    _box_no = box_no;
    _cfg_id = cfg_id;
    node()->setName("Box_" + std::to_string(box_no));
    // A box fresh from the pool may be filled before its OnAwake has bound the icon, so the
    // binding is done here on demand.
    if (!_thing) OnAwake();
    // Boxes are reused through the pool: without this reset, one that last showed a best prize
    // would keep its effect on an ordinary or closed box.
    setShown(c_shenwang_xw_effect_item, false);
    setShown(c_image_bg_empty, false);
    const auto* row = cfg_id == 0 ? nullptr : rowOf(cfg_id);
    if (!row) {
        if (_thing) _thing->node()->setActive(false);
        setShown(c_image_mask, false);
        return;
    }
    // From here on the box counts as opened, which the mask image marks for ordinary and best
    // prizes alike.
    setShown(c_image_mask, true);
    if (_thing) {
        _thing->node()->setActive(true);
        if (ThingPtr thing = ThingFactory::ReadThing(row->thing_des(), "event config reply, treasure house thing_des"))
            _thing->showThing(thing, false, false, false, false, false);
    }
    // An ordinary prize is finished here. The best one hides the icon just filled and shows the
    // empty background with the effect instead.
    if (!row->is_best()) return;
    if (_thing) _thing->node()->setActive(false);
    setShown(c_image_bg_empty, true);
    setShown(c_shenwang_xw_effect_item, true);
}

// Swaps the box's background for the opening effect. _EndOpening must follow, or the background
// stays hidden, because UpdateInfo touches neither of the two widgets.
void ItemEventGodTreasureHouseUITpl::_StartOpening() {
    setShown(c_image_bg, false);
    setShown(c_shenwang_open_effect, true);
}

void ItemEventGodTreasureHouseUITpl::_EndOpening() {
    setShown(c_image_bg, true);
    setShown(c_shenwang_open_effect, false);
}

// Used for a single opening. The mask is raised here and lowered by the same scheduled step that
// redraws the box, 0.5 s later.
void ItemEventGodTreasureHouseUITpl::PlayOpenBoxAnim() {
    _StartOpening();
    setMask(true);
    // The box may be pooled or gone when the time is up: a gone one is skipped, a pooled one redraws harmlessly.
    Tavrel::Global::Instance()->registerScheduleOnce(
        kOpenSeconds, {this, [this] {
                           setMask(false);
                           _EndOpening();
                           // The config id is looked up when the animation ends, not when it
                           // starts, so the box shows what EventManager holds at that moment.
                           UpdateInfo(_box_no, EventManager::Instance().GetGodTreasureHouseCfgId(_box_no));
                       }});
}

// The building block of the one-key sequence. It leaves the mask alone because the sequence holds
// it up across several boxes, and it restores the background before the callback, which may start
// the next box.
void ItemEventGodTreasureHouseUITpl::PlayOpenBoxAnimThenCallback(engine::Callback<void()> callback) {
    _StartOpening();
    Tavrel::Global::Instance()->registerScheduleOnce(kOpenSeconds, {this, [this, callback] {
                                                                        _EndOpening();
                                                                        callback();
                                                                    }});
}

// An opened box reacts only if it holds the best prize, where it serves as the way to the next
// layer. A closed box costs a key and may ask for confirmation first.
void ItemEventGodTreasureHouseUITpl::_OnClickButton_click() {
    ItemEventGodTreasureHouseUITplGen::_OnClickButton_click();
    EventManager& events = EventManager::Instance();
    if (_cfg_id != 0) {
        const auto* row = rowOf(_cfg_id);
        if (!row || !row->is_best()) return;
        // The next layer is requested only if the configuration has it: from layer 3 the test is
        // for layer 4, and when that is absent the player gets the end tip.
        if (events.ExistsGodTreasureHouseLayer(row->layer() + 1))
            events.RequestEventGodTreasureHouseEnterNextLayer();
        else
            Prompt::autoAlert(Lang::get("GOD_TREASURE_HOUSE_END_TIPS"));
        return;
    }
    if (!Utils::checkThingEnough(ThingType::Goods, godKey(), 1, true)) return;
    // The number is copied for the confirmation callback: the pooled box may have been given
    // another number by the time the player presses OK.
    const int32_t box_no = _box_no;
    // A best_no below 1 means that the layer's best prize is not found yet, so the box is opened
    // at once. Once it is found, a further opening asks the player first.
    if (!events.GodTreasureHouse || events.GodTreasureHouse->best_no() < 1)
        return events.RequestEventGodTreasureHouseOpenBox(box_no);
    Prompt::alertOKCancel(
        Lang::get("EVENT_GOD_TREASURE_OPEN_TIPS"),
        {.ok_click_callback = {this,
                               [box_no] { EventManager::Instance().RequestEventGodTreasureHouseOpenBox(box_no); }}});
}

// ---- the tab ----

void EventGodTreasureHouseUITpl::OnAwake() {
    EventGodTreasureHouseUITplGen::OnAwake();
    if (c_uithinguitpl)
        _thing_best = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingClickTips>(c_uithinguitpl->node());
    if (c_itemeventgodtreasurehouseuitpl) _pool.SetTemplateObjectTemplate(c_itemeventgodtreasurehouseuitpl->node());
}

// Attaches the handlers and asks for fresh data. The _attached flag makes a repeated show without
// a hide do nothing, so no handler is attached twice.
void EventGodTreasureHouseUITpl::OnShow() {
    EventGodTreasureHouseUITplGen::OnShow();
    if (_attached) return;
    _attached = true;
    ++_showing;
    auto& events = EventManager::Instance().observer;
    events.attach(EventManager::UPDATE_GOD_TREASURE_HOUSE_INFO, {this, &EventGodTreasureHouseUITpl::_UpdateInfo},
                  false);
    events.attach(EventManager::UPDATE_GOD_TREASURE_HOUSE_OPEN_BOX, {this, &EventGodTreasureHouseUITpl::_OpenBox},
                  false);
    events.attach(EventManager::UPDATE_GOD_TREASURE_HOUSE_OPEN_BOX_ONE_KEY,
                  {this, &EventGodTreasureHouseUITpl::_OpenBoxOneKey}, false);
    events.attach(EventManager::UPDATE_GOD_TREASURE_HOUSE_OPEN_ENTER_NEXT_LAYER,
                  {this, &EventGodTreasureHouseUITpl::_EnterNextLayer}, false);
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &EventGodTreasureHouseUITpl::_UpdateGoodsChange}, false);
    // The request goes out after the handlers are in place, so that its reply finds them
    // listening.
    EventManager::Instance().RequestEventGodTreasureHouseInfo();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &EventGodTreasureHouseUITpl::_OnSecondsUpdate});
    // The first tick is done by hand; otherwise the countdown would stay stale until the
    // scheduler's next second.
    _OnSecondsUpdate();
}

void EventGodTreasureHouseUITpl::OnHide() {
    _Release();
    EventGodTreasureHouseUITplGen::OnHide();
}

// Releases again in case the tab is destroyed without a hide. After a hide, _attached is already
// false and the detaching is skipped.
void EventGodTreasureHouseUITpl::OnDestroyed() {
    _Release();
    _pool.UnloadAllAsset();
    EventGodTreasureHouseUITplGen::OnDestroyed();
}

// Undoes OnShow and may run repeatedly: the detaching and the counters depend on _attached, while
// the clearing below is harmless when there is nothing left. A handler attached in OnShow needs
// its detach here with the same object and method.
void EventGodTreasureHouseUITpl::_Release() {
    if (_attached) {
        auto& events = EventManager::Instance().observer;
        events.detach(EventManager::UPDATE_GOD_TREASURE_HOUSE_INFO, {this, &EventGodTreasureHouseUITpl::_UpdateInfo});
        events.detach(EventManager::UPDATE_GOD_TREASURE_HOUSE_OPEN_BOX, {this, &EventGodTreasureHouseUITpl::_OpenBox});
        events.detach(EventManager::UPDATE_GOD_TREASURE_HOUSE_OPEN_BOX_ONE_KEY,
                      {this, &EventGodTreasureHouseUITpl::_OpenBoxOneKey});
        events.detach(EventManager::UPDATE_GOD_TREASURE_HOUSE_OPEN_ENTER_NEXT_LAYER,
                      {this, &EventGodTreasureHouseUITpl::_EnterNextLayer});
        GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                    {this, &EventGodTreasureHouseUITpl::_UpdateGoodsChange});
        Tavrel::Scheduler::getInstance().UnregisterSecond({this, &EventGodTreasureHouseUITpl::_OnSecondsUpdate});
        // A one-key sequence stops with the tab (the event may have ended meanwhile): its boxes are gone.
        if (playing()) setMask(false);
        // Makes the copies captured by pending steps stale. If the first show set _showing to 1
        // and a next-layer step captured it, this hide makes it 2 and the next show 3, so the old
        // step does nothing.
        ++_showing;
        ++_sequence;
    }
    _attached = false;
    // Must come after the playing() test above, which reads this list to decide whether the mask
    // needs lowering.
    _box_no_list.clear();
    _play_index = 0;
    _items.clear();
    setShown(c_shenwang_xw_effect, false);
    // The boxes were spawned under this tab's id as their group, so the same id has to be used to
    // give them back.
    _pool.Despawn(static_cast<int>(id()));
}

// Box numbers start at 1 while _items starts at 0: box 1 is _items[0]. Zero, negative numbers and
// numbers past the current list give null, as does any number while the grid is empty.
ItemEventGodTreasureHouseUITpl* EventGodTreasureHouseUITpl::box(int32_t box_no) const {
    if (box_no < 1 || box_no > static_cast<int32_t>(_items.size())) return nullptr;
    return _items[box_no - 1].get();
}

// Throws the grid away and builds it anew from EventManager's state. It serves both as the info
// handler and as the last step of a layer change.
void EventGodTreasureHouseUITpl::_UpdateInfo(const engine::Any&) {
    _items.clear();
    _pool.Despawn(static_cast<int>(id()));
    // The boxes that were animating are gone, so the mask comes down here; _ShowNextLayer relies
    // on this too.
    setMask(false);
    EventManager& events = EventManager::Instance();
    if (c_text_layer)
        c_text_layer->setText(Lang::format("EVENT_GOD_TREASURE_HOUSE_LAYER",
                                           events.GodTreasureHouse ? events.GodTreasureHouse->layer() : 1));
    if (_thing_best)
        if (const auto* best = events.GetBestConfig())
            if (ThingPtr thing =
                    ThingFactory::ReadThing(best->thing_des(), "event config reply, treasure house thing_des"))
                _thing_best->showThing(thing, false, false, false, false, false);
    _UpdateGoodsChange();
    if (!c_transform_content) return;
    for (int32_t box_no = 1; box_no <= EventManager::kTreasureHouseBoxes; ++box_no) {
        ItemEventGodTreasureHouseUITpl* row = _pool.Spawn(c_transform_content->node(), static_cast<int>(id()));
        if (!row) continue;
        row->UpdateInfo(box_no, events.GetGodTreasureHouseCfgId(box_no));
        // A pooled node may come back at its old place among the children, so moving it to the end
        // keeps the boxes in number order.
        row->node()->setAsLastSibling();
        _items.emplace_back(row);
    }
}

// The event carries the box number as an int32_t. Another payload type or a number outside the
// grid is ignored, and no mask is raised for it.
void EventGodTreasureHouseUITpl::_OpenBox(const engine::Any& box_no) {
    const auto* number = box_no.tryGet<int32_t>();
    if (!number) return;
    if (auto* row = box(*number)) row->PlayOpenBoxAnim();
}

// Starts a chain of openings in the order of the list received. The new _sequence value cuts off a
// callback still pending from an earlier chain, and the mask stays up until the chain ends.
void EventGodTreasureHouseUITpl::_OpenBoxOneKey(const engine::Any& boxes) {
    ++_sequence;
    _play_index = 0;
    setMask(true);
    const auto* list = boxes.tryGet<std::vector<int32_t>>();
    // A payload of another type becomes an empty list, so the call below goes straight to its end
    // and lowers the mask.
    _box_no_list = list ? *list : std::vector<int32_t>{};
    _OpenBoxOneKeyContinue();
}

// One step of the chain, called once to start and then by each box's callback. For the list 5, 12
// the first call plays 5, the second redraws 5 and plays 12, and the third redraws 12 and
// finishes.
void EventGodTreasureHouseUITpl::_OpenBoxOneKeyContinue() {
    EventManager& events = EventManager::Instance();
    // _play_index already points past the box just played, hence the minus one. At 0 nothing has
    // been played and there is nothing to redraw.
    if (_play_index > 0 && _play_index <= _box_no_list.size()) {
        const int32_t played = _box_no_list[_play_index - 1];
        if (auto* row = box(played)) row->UpdateInfo(played, events.GetGodTreasureHouseCfgId(played));
    }
    while (_play_index < _box_no_list.size()) {
        // The index moves on before the animation starts, so the callback finds it ready for the
        // next box.
        auto* row = box(_box_no_list[_play_index++]);
        // A number outside the grid plays nothing; the next box goes on.
        if (!row) continue;
        // A sequence stopped or replaced meanwhile does not go on from its old box.
        row->PlayOpenBoxAnimThenCallback({this, [this, run = _sequence] {
                                              if (run == _sequence) _OpenBoxOneKeyContinue();
                                          }});
        // Leaves after starting one box; its callback resumes the chain 0.5 s later.
        return;
    }
    // The reward screen depends on the last box of the list alone: if that one does not hold the
    // best prize, the sequence ends without the screen. The emptiness test guards back(), which is
    // undefined on an empty vector.
    if (!_box_no_list.empty()) {
        const auto* last = rowOf(events.GetGodTreasureHouseCfgId(_box_no_list.back()));
        if (last && last->is_best()) {
            auto things = ThingFactory::ReadThings(last->thing_des(), "event config reply, treasure house thing_des");
            Tavrel::openScreen(RewardScreen{things, true, "", {}});
        }
    }
    // An empty list is what playing() reads as idle, so it has to be cleared once the chain is
    // done.
    _box_no_list.clear();
    _play_index = 0;
    setMask(false);
}

// Shows the transition for 3 s under the mask and then redraws. The captured _showing value drops
// the step if the tab was hidden meanwhile, even if it has been shown again since.
void EventGodTreasureHouseUITpl::_EnterNextLayer(const engine::Any&) {
    setShown(c_shenwang_xw_effect, true);
    setMask(true);
    const int showing = _showing;
    Tavrel::Global::Instance()->registerScheduleOnce(kNextLayerSeconds, {this, [this, showing] {
                                                                             if (showing == _showing) _ShowNextLayer();
                                                                         }});
}

void EventGodTreasureHouseUITpl::_ShowNextLayer() {
    setShown(c_shenwang_xw_effect, false);
    _UpdateInfo();
}

// Runs on goods changes and from _UpdateInfo, so the key count is right both after a rebuild and
// after a key is gained or spent.
void EventGodTreasureHouseUITpl::_UpdateGoodsChange(const engine::Any&) {
    if (c_text_good_count) c_text_good_count->setText(std::to_string(Utils::getThingCount(ThingType::Goods, godKey())));
}

void EventGodTreasureHouseUITpl::_OnSecondsUpdate() {
    ShowEventItemTimeLeft<EventUIDialog>(kTreasureHouse, c_text_count_down.get());
}

void EventGodTreasureHouseUITpl::_OnClickButton_reward() {
    EventGodTreasureHouseUITplGen::_OnClickButton_reward();
    EventTreasureHouseRewardUIDialog::Open();
}

void EventGodTreasureHouseUITpl::_OnClickButton_add() {
    EventGodTreasureHouseUITplGen::_OnClickButton_add();
    if (auto* dialog = goddessDialog()) dialog->ShowPanel(kGiftTab);
}

// Asks the server to open boxes in one go. Holding one key is enough to send the request; the
// boxes to play arrive later through _OpenBoxOneKey.
void EventGodTreasureHouseUITpl::_OnClickButton_open_one_key() {
    EventGodTreasureHouseUITplGen::_OnClickButton_open_one_key();
    if (!Utils::checkThingEnough(ThingType::Goods, godKey(), 1, true)) return;
    EventManager& events = EventManager::Instance();
    // Any best_no other than 0 means the best prize of this layer is already found, so the request
    // is refused with a tip.
    if (events.GodTreasureHouse && events.GodTreasureHouse->best_no() != 0)
        return Prompt::autoAlert(Lang::get("BEST_SLOT_HAS_BE_OPENED"));
    events.RequestEventGodTreasureHouseOpenBoxOneKey();
}

// ---- the prize preview ----

void ItemEventTreasureHouseRewardUITpl::OnAwake() {
    ItemEventTreasureHouseRewardUITplGen::OnAwake();
    if (c_uithinguitpl) _thing = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingClickTips>(c_uithinguitpl->node());
}

// Fills one preview row. An item text that ReadThing cannot turn into a thing leaves the icon
// untouched.
void ItemEventTreasureHouseRewardUITpl::UpdateInfo(int32_t layer, const std::string& thing_desc) {
    if (!_thing) OnAwake();
    if (c_text_layer) c_text_layer->setText(Lang::format("SKY_TOWER_LAYER", layer));
    if (_thing)
        if (ThingPtr thing = ThingFactory::ReadThing(thing_desc, "event config reply, treasure house thing_des"))
            _thing->showThing(thing);
}

void EventTreasureHouseRewardUIDialog::Open() {
    Tavrel::PopUpManager::instance().AddPopUp<EventTreasureHouseRewardUIDialog>();
}

void EventTreasureHouseRewardUIDialog::OnAwake() {
    EventTreasureHouseRewardUIDialogGen::OnAwake();
    if (c_itemeventtreasurehouserewarduitpl)
        _pool.SetTemplateObjectTemplate(c_itemeventtreasurehouserewarduitpl->node());
}

// Collects the rows flagged as best from the whole configuration, sorts them by layer and spawns
// one item for each.
void EventTreasureHouseRewardUIDialog::OnShowDialog(const engine::Any& param) {
    EventTreasureHouseRewardUIDialogGen::OnShowDialog(param);
    // Rows from an earlier showing go back first, so showing the dialog again does not double the
    // list.
    _pool.DespawnAllToHideLayer();
    if (!c_transform_content) return;
    std::vector<ProtoMessage::MsgEventGodTreasureHouseConfig> best;
    for (const auto& [cfg_id, row] : EventManager::Instance().GodTreasureHouseConfigMaps)
        if (row.is_best()) best.push_back(row);
    // The map's order need not follow the layers, so found layers 3, 1, 2 are shown as 1, 2, 3.
    // The stable sort keeps rows of equal layer in map order.
    std::stable_sort(best.begin(), best.end(), [](const auto& a, const auto& b) { return a.layer() < b.layer(); });
    for (const auto& row : best) {
        ItemEventTreasureHouseRewardUITpl* item = _pool.Spawn(c_transform_content->node());
        if (!item) continue;
        item->UpdateInfo(row.layer(), row.thing_des());
        item->node()->setAsLastSibling();
    }
}

// Gives the rows back to the pool on hiding, so the next showing can reuse them.
void EventTreasureHouseRewardUIDialog::OnHideDialog() {
    EventTreasureHouseRewardUIDialogGen::OnHideDialog();
    _pool.DespawnAllToHideLayer();
}

void EventTreasureHouseRewardUIDialog::_OnClickButton_close() {
    EventTreasureHouseRewardUIDialogGen::_OnClickButton_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void EventTreasureHouseRewardUIDialog::_OnClickButton_confirm() {
    EventTreasureHouseRewardUIDialogGen::_OnClickButton_confirm();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
