/*
 * Supplies the lucky place's specifics to the shared tabs dialog: its event id, the page behind
 * each item type, and the updates that refresh two of the tab dots. The item type links these
 * parts, because a page is registered under the same number that later selects its dot.
 */
#include "Game/TimedEvent/ui/EventLuckyPlaceUIDialog.h"

#include "Game/Item/GoodsManager.h"
#include "Game/TimedEvent/TimedEventScreens.h"
#include "Game/TimedEvent/ui/EventGiftTaskUITpl.h"
#include "Game/TimedEvent/ui/EventLuckyPlaceWheelUITpl.h"
#include "Game/TimedEvent/ui/EventShopDailyUITpl.h"
#include "framework/core/Observer.h"
#include "framework/ui/UIManager.h"

namespace {
// Lets other code open the dialog through a screen value; its item is passed on as the tab to
// open.
const Tavrel::ScreenEntry<EventLuckyPlaceScreen> kEventLuckyPlaceScreen{
    [](const EventLuckyPlaceScreen& s) { EventLuckyPlaceUIDialog::Open(s.item); }};
const Tavrel::ScreenClass<EventLuckyPlaceUIDialog> kLuckyPlaceDialog{EventLuckyPlaceUIDialog::PREFAB_PATH};

// The lucky place's item types.
constexpr int32_t kShopDaily = 31;
constexpr int32_t kWheel = 32;
constexpr int32_t kGift = 33;
constexpr int32_t kTask = 34;
}  // namespace

void EventLuckyPlaceUIDialog::Open(const std::string& param) { OpenOn<EventLuckyPlaceUIDialog>(param); }

int EventLuckyPlaceUIDialog::_EventId() const { return static_cast<int>(ServerShared::EventId::EVENT_LUCKY_PLACE); }

// The item type given here must match the one used for the tab's dot: the wheel is added as 32,
// and _UpdateRedDot refreshes 32.
void EventLuckyPlaceUIDialog::_AwakePages() {
    _AddPage<EventLuckyPlaceShopDailyUITpl>(kShopDaily, c_eventluckyplaceshopdailyuitpl);
    _AddPage<EventLuckyPlaceWheelUITpl>(kWheel, c_eventluckyplacewheeluitpl);
    _AddPage<EventLuckyPlaceGodGiftUITpl>(kGift, c_eventluckyplacegodgiftuitpl);
    _AddPage<EventLuckyPlaceTaskUITpl>(kTask, c_eventluckyplacetaskuitpl);
}

// The wheel's dot follows the keys and the spin gift; the tasks' dot the task updates.
void EventLuckyPlaceUIDialog::_Subscribe(bool on) {
    auto& global = Observer::getInstance();
    auto& goods = GoodsManager::getInstance().observer;
    auto& events = EventManager::Instance().observer;
    // Both callbacks are built once, before the branch, so attaching and detaching use the same
    // object and method. A new attach needs its detach in the other branch.
    const ObjectCallBack task{this, &EventLuckyPlaceUIDialog::_UpdateGodTask};
    const ObjectCallBack dot{this, &EventLuckyPlaceUIDialog::_UpdateRedDot};
    if (on) {
        global.attach(ObserverCode::TASK_UPDATE, task, false);
        goods.attach(GoodsManager::OBSERVER_GOODS_CHANGE, dot, false);
        events.attach(EventManager::UPDATE_LUCKY_PLACE_WHEEL_INFO, dot, false);
    } else {
        global.detach(ObserverCode::TASK_UPDATE, task);
        goods.detach(GoodsManager::OBSERVER_GOODS_CHANGE, dot);
        events.detach(EventManager::UPDATE_LUCKY_PLACE_WHEEL_INFO, dot);
    }
}

void EventLuckyPlaceUIDialog::_UpdateRedDot(const engine::Any&) { _UpdateTabDot(kWheel); }

void EventLuckyPlaceUIDialog::_UpdateGodTask(const engine::Any&) { _UpdateTabDot(kTask); }
