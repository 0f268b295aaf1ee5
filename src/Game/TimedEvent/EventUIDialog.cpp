/*
 * Runs the goddess's dialog through each showing. OnAwake binds the pages and the tab template;
 * OnShowDialog then has the base build the tabs, which calls back into _PageOf for each item's
 * page, and subscribes to task and goods changes. OnHideDialog gives the tab buttons back and
 * drops both subscriptions, so the red dots follow those changes while the dialog is shown.
 */
#include "Game/TimedEvent/EventUIDialog.h"

#include "Game/Item/GoodsManager.h"
#include "Game/Lobby/FaqUIDialog.h"
#include "Game/TimedEvent/ui/EventGiftTaskUITpl.h"
#include "Game/TimedEvent/ui/EventGodTreasureHouseUITpl.h"
#include "Game/TimedEvent/ui/EventShopDailyUITpl.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<EventUIDialog> kGoddessDialog{EventUIDialog::PREFAB_PATH};

constexpr int kEventGod = static_cast<int>(ServerShared::EventId::EVENT_GOD);
// The goddess's item types.
constexpr int32_t kShopDaily = 1;
constexpr int32_t kTreasureHouse = 2;
constexpr int32_t kGift = 3;
constexpr int32_t kTask = 4;
}  // namespace

void EventUIDialog::Open(const std::string& param) {
    // An empty parameter becomes an empty Any, which TabOf reads as 0, and _OpenTabs then picks
    // the first active item.
    Tavrel::PopUpManager::instance().AddPopUp<EventUIDialog>(
        {.param = param.empty() ? engine::Any() : engine::Any(param)});
}

void EventUIDialog::OnAwake() {
    EventUIDialogGen::OnAwake();
    // A page missing from the prefab leaves its reference null; _PageOf then returns null and the
    // item gets a tab button without a page.
    if (c_eventshopdailyuitpl)
        _panel_shop_daily =
            Tavrel::SceneObjectEx::AddComponentIfNeeded<EventShopDailyUITpl>(c_eventshopdailyuitpl->node());
    if (c_eventgodtreasurehouseuitpl)
        _panel_god_treasure_house = Tavrel::SceneObjectEx::AddComponentIfNeeded<EventGodTreasureHouseUITpl>(
            c_eventgodtreasurehouseuitpl->node());
    if (c_eventgodgiftuitpl)
        _panel_gift = Tavrel::SceneObjectEx::AddComponentIfNeeded<EventGodGiftUITpl>(c_eventgodgiftuitpl->node());
    if (c_eventgodtaskuitpl)
        _panel_task = Tavrel::SceneObjectEx::AddComponentIfNeeded<EventGodTaskUITpl>(c_eventgodtaskuitpl->node());
    _SetUpTabs();
}

void EventUIDialog::OnDestroyed() {
    _ReleaseTabs();
    EventUIDialogGen::OnDestroyed();
}

void EventUIDialog::OnShowDialog(const engine::Any& param) {
    EventUIDialogGen::OnShowDialog(param);
    _OpenTabs(kEventGod, param);
    Observer::getInstance().attach(ObserverCode::TASK_UPDATE, {this, &EventUIDialog::_UpdateGodTask}, false);
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &EventUIDialog::_UpdateGoodsChange}, false);
    // A page may have raised the mask for an animation during an earlier showing, so each showing
    // starts with it down.
    SetUIMask(false);
}

void EventUIDialog::OnHideDialog() {
    EventUIDialogGen::OnHideDialog();
    _CloseTabs();
    // Detaching names the same object and method as the attach in OnShowDialog, and the two lists
    // must stay in step.
    Observer::getInstance().detach(ObserverCode::TASK_UPDATE, {this, &EventUIDialog::_UpdateGodTask});
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &EventUIDialog::_UpdateGoodsChange});
}

// The item type is also the tab number: Open("3") reaches _ShowPanel as 3 and shows the page
// returned here for kGift.
Tavrel::UITemplate* EventUIDialog::_PageOf(int32_t event_type) {
    switch (event_type) {
        case kShopDaily:
            return _panel_shop_daily.get();
        case kTreasureHouse:
            return _panel_god_treasure_house.get();
        case kGift:
            return _panel_gift.get();
        case kTask:
            return _panel_task.get();
        default:
            return nullptr;
    }
}

// Does nothing when the task item is not active, since _UpdateTabDot finds no button for it.
void EventUIDialog::_UpdateGodTask(const engine::Any&) { _UpdateTabDot(kTask); }

void EventUIDialog::_UpdateGoodsChange(const engine::Any&) { _UpdateTabDot(kTreasureHouse); }

void EventUIDialog::_OnClickButton_help() {
    EventUIDialogGen::_OnClickButton_help();
    FaqUIDialog::Open(kFaqId);
}
