/*
 * Runs the lucky place event's dialog: four pages as tabs, each tied to an item type from 31 to
 * 34. OnAwake attaches the pages and then sets up the tabs; showing opens the tabs and subscribes
 * to updates, hiding closes them and unsubscribes. While it is shown, the three subscriptions
 * repaint the red dots of the wheel and task tabs.
 */
#include "Game/TimedEvent/EventLuckyPlaceUIDialog.h"

#include "Game/Item/GoodsManager.h"
#include "Game/Lobby/FaqUIDialog.h"
#include "Game/TimedEvent/ui/EventGiftTaskUITpl.h"
#include "Game/TimedEvent/ui/EventLuckyPlaceWheelUITpl.h"
#include "Game/TimedEvent/ui/EventShopDailyUITpl.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<EventLuckyPlaceUIDialog> kLuckyPlaceDialog{EventLuckyPlaceUIDialog::PREFAB_PATH};

constexpr int kEventLuckyPlace = static_cast<int>(ServerShared::EventId::EVENT_LUCKY_PLACE);
// The lucky place's item types.
constexpr int32_t kShopDaily = 31;
// EventManager relies on the same numbers: its OwnerOf divides 31 to 34 by ten and gives them to
// event 3, and CheckEventItemFunctionOpen has a case for each.
constexpr int32_t kWheel = 32;
constexpr int32_t kGift = 33;
constexpr int32_t kTask = 34;
}  // namespace

void EventLuckyPlaceUIDialog::Open(const std::string& param) {
    Tavrel::PopUpManager::instance().AddPopUp<EventLuckyPlaceUIDialog>(
        {.param = param.empty() ? engine::Any() : engine::Any(param)});
}

void EventLuckyPlaceUIDialog::OnAwake() {
    EventLuckyPlaceUIDialogGen::OnAwake();
    // A page whose node is missing keeps a null pointer, and _PageOf then returns null for its
    // type.
    if (c_eventluckyplaceshopdailyuitpl)
        _panel_shop_daily = Tavrel::SceneObjectEx::AddComponentIfNeeded<EventLuckyPlaceShopDailyUITpl>(
            c_eventluckyplaceshopdailyuitpl->node());
    if (c_eventluckyplacewheeluitpl)
        _panel_wheel =
            Tavrel::SceneObjectEx::AddComponentIfNeeded<EventLuckyPlaceWheelUITpl>(c_eventluckyplacewheeluitpl->node());
    if (c_eventluckyplacegodgiftuitpl)
        _panel_gift = Tavrel::SceneObjectEx::AddComponentIfNeeded<EventLuckyPlaceGodGiftUITpl>(
            c_eventluckyplacegodgiftuitpl->node());
    if (c_eventluckyplacetaskuitpl)
        _panel_task =
            Tavrel::SceneObjectEx::AddComponentIfNeeded<EventLuckyPlaceTaskUITpl>(c_eventluckyplacetaskuitpl->node());
    // Comes after the pages are attached, so that _PageOf can already answer for them.
    _SetUpTabs();
}

void EventLuckyPlaceUIDialog::OnDestroyed() {
    _ReleaseTabs();
    EventLuckyPlaceUIDialogGen::OnDestroyed();
}

void EventLuckyPlaceUIDialog::OnShowDialog(const engine::Any& param) {
    EventLuckyPlaceUIDialogGen::OnShowDialog(param);
    _OpenTabs(kEventLuckyPlace, param);
    _Subscribe(true);
    SetUIMask(false);
}

void EventLuckyPlaceUIDialog::OnHideDialog() {
    EventLuckyPlaceUIDialogGen::OnHideDialog();
    _CloseTabs();
    _Subscribe(false);
}

void EventLuckyPlaceUIDialog::_Subscribe(bool on) {
    auto& global = Observer::getInstance();
    auto& goods = GoodsManager::getInstance().observer;
    auto& events = EventManager::Instance().observer;
    // The callbacks are built afresh on each call, so detaching depends on an equal object and
    // method, not on the same instance. Both branches must list the same pairs, or a callback to
    // this dialog would stay attached after it hides.
    const ObjectCallBack task{this, &EventLuckyPlaceUIDialog::_UpdateGodTask};
    const ObjectCallBack dot{this, &EventLuckyPlaceUIDialog::_UpdateRedDot};
    if (on) {
        global.attach(ObserverCode::TASK_UPDATE, task, false);
        // The wheel's dot depends on the goods held and on the wheel gift's progress, so one
        // callback listens to two sources.
        goods.attach(GoodsManager::OBSERVER_GOODS_CHANGE, dot, false);
        events.attach(EventManager::UPDATE_LUCKY_PLACE_WHEEL_INFO, dot, false);
    } else {
        global.detach(ObserverCode::TASK_UPDATE, task);
        goods.detach(GoodsManager::OBSERVER_GOODS_CHANGE, dot);
        events.detach(EventManager::UPDATE_LUCKY_PLACE_WHEEL_INFO, dot);
    }
}

Tavrel::UITemplate* EventLuckyPlaceUIDialog::_PageOf(int32_t event_type) {
    switch (event_type) {
        case kShopDaily:
            return _panel_shop_daily.get();
        case kWheel:
            return _panel_wheel.get();
        case kGift:
            return _panel_gift.get();
        case kTask:
            return _panel_task.get();
        default:
            return nullptr;
    }
}

void EventLuckyPlaceUIDialog::_UpdateRedDot(const engine::Any&) { _UpdateTabDot(kWheel); }

// The task tab's dot is lit by a completed task of this event, so the task update is the one
// signal it needs.
void EventLuckyPlaceUIDialog::_UpdateGodTask(const engine::Any&) { _UpdateTabDot(kTask); }

void EventLuckyPlaceUIDialog::_OnClickButton_help() {
    EventLuckyPlaceUIDialogGen::_OnClickButton_help();
    FaqUIDialog::Open(kFaqId);
}
