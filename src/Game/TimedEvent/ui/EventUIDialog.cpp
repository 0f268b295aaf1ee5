/*
 * Binds the goddess's event to the shared tab dialog, whose base calls the hooks here: the pages
 * when it wakes, the event id when it shows, and the subscription when it shows and hides. While
 * it is shown, task changes refresh the task tab's red dot and goods changes the treasure house's.
 */
#include "Game/TimedEvent/ui/EventUIDialog.h"

#include "Game/Item/GoodsManager.h"
#include "Game/TimedEvent/TimedEventScreens.h"
#include "Game/TimedEvent/ui/EventGiftTaskUITpl.h"
#include "Game/TimedEvent/ui/EventGodTreasureHouseUITpl.h"
#include "Game/TimedEvent/ui/EventShopDailyUITpl.h"
#include "framework/core/Observer.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenEntry<EventGodScreen> kEventGodScreen{[](const EventGodScreen& s) { EventUIDialog::Open(s.item); }};
const Tavrel::ScreenClass<EventUIDialog> kGoddessDialog{EventUIDialog::PREFAB_PATH};

// The goddess's item types.
constexpr int32_t kShopDaily = 1;
constexpr int32_t kTreasureHouse = 2;
constexpr int32_t kGift = 3;
constexpr int32_t kTask = 4;
}  // namespace

void EventUIDialog::Open(const std::string& param) { OpenOn<EventUIDialog>(param); }

int EventUIDialog::_EventId() const { return static_cast<int>(ServerShared::EventId::EVENT_GOD); }

// The keys must equal the event_type of the event's items, by which _InitEvent finds the page; a
// type without a page here still gets its tab button.
void EventUIDialog::_AwakePages() {
    _AddPage<EventShopDailyUITpl>(kShopDaily, c_eventshopdailyuitpl);
    _AddPage<EventGodTreasureHouseUITpl>(kTreasureHouse, c_eventgodtreasurehouseuitpl);
    _AddPage<EventGodGiftUITpl>(kGift, c_eventgodgiftuitpl);
    _AddPage<EventGodTaskUITpl>(kTask, c_eventgodtaskuitpl);
}

void EventUIDialog::_Subscribe(bool on) {
    auto& global = Observer::getInstance();
    auto& goods = GoodsManager::getInstance().observer;
    // Both branches use the same two callbacks; a code attached in one must be detached in the
    // other.
    const ObjectCallBack task{this, &EventUIDialog::_UpdateGodTask};
    const ObjectCallBack keys{this, &EventUIDialog::_UpdateGoodsChange};
    if (on) {
        global.attach(ObserverCode::TASK_UPDATE, task, false);
        goods.attach(GoodsManager::OBSERVER_GOODS_CHANGE, keys, false);
    } else {
        global.detach(ObserverCode::TASK_UPDATE, task);
        goods.detach(GoodsManager::OBSERVER_GOODS_CHANGE, keys);
    }
}

// Does nothing when the task item is not open, as tab() then returns null.
void EventUIDialog::_UpdateGodTask(const engine::Any&) { _UpdateTabDot(kTask); }

void EventUIDialog::_UpdateGoodsChange(const engine::Any&) { _UpdateTabDot(kTreasureHouse); }
