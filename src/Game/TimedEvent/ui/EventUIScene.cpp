/*
 * Shows the list of active events, one pooled entry for each, and keeps their red dots and
 * countdowns current. Showing the scene fills the entries and then attaches one handler to three
 * observers; a call from any of them refreshes the dots of the whole list. The entries tick on
 * their own, registered with the scheduler between their show and hide. Hiding the scene returns
 * them to the pool and detaches the handler.
 */
#include "Game/TimedEvent/ui/EventUIScene.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Common/PromptUtils.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/TimedEvent/EventManager.h"
#include "Game/TimedEvent/EventOpen.h"
#include "Game/TimedEvent/TimedEventScreens.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/core/Observer.h"
#include "framework/core/Scheduler.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<EventUIScene> kEventList{EventUIScene::PREFAB_PATH};
const Tavrel::ScreenEntry<EventSceneScreen> kEventSceneScreen{[](const EventSceneScreen&) { EventUIScene::Open(); }};

using ServerShared::EventId;

// The global codes the entries' red dots follow.
constexpr ObserverCode kGlobalCodes[] = {ObserverCode::TASK_UPDATE, ObserverCode::ACTIVITY_HOLIDAY_INFO,
                                         ObserverCode::ACTIVITY_HOLIDAY_BUY_FREE_GIFT};
// The manager's codes they follow.
constexpr int kEventCodes[] = {EventManager::UPDATE_LUCKY_PLACE_WHEEL_INFO, EventManager::BUY_FREE_GIFT};
}  // namespace

// ---- an entry ----

void EventUITpl::SetContent(const ProtoMessage::MsgEventConfig& event) {
    // Set first: the red dot, the countdown's visibility and its text below are all worked out
    // from it.
    _event = event;
    if (c_image_bg && !event.img_bg().empty())
        if (auto sprite = Utils::loadSprite(kPictureFolder + event.img_bg(), ownerKey())) c_image_bg->setSprite(sprite);
    if (c_text_event_name) c_text_event_name->setText(Lang::get(event.name()));
    UpdateRedDot();
    // Set both ways on each fill, since a pooled entry may have served an event of the other kind
    // before.
    if (c_text_left_time) c_text_left_time->node()->setActive(_CountsDown());
    // Fills in the time at once instead of leaving the old text until the next tick.
    _OnSecondsUpdate();
}

void EventUITpl::UpdateRedDot() {
    if (!c_image_red_dot || !_event) return;
    c_image_red_dot->node()->setActive(EventManager::Instance().GetEventRedDot(static_cast<EventId>(_event->cfg_id())));
}

// The summon and hot activity events show no time left. Also false while no event is set, which
// _OnSecondsUpdate relies on before it reads _event.
bool EventUITpl::_CountsDown() const {
    if (!_event) return false;
    const auto id = static_cast<EventId>(_event->cfg_id());
    return id != EventId::EVENT_SUMMON && id != EventId::EVENT_HOT_ACTIVITY;
}

void EventUITpl::OnShow() {
    EventUITplGen::OnShow();
    // Keeps one registration per entry, however often OnShow comes before a hide.
    if (_counting) return;
    _counting = true;
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &EventUITpl::_OnSecondsUpdate});
}

void EventUITpl::OnHide() {
    if (_counting) Tavrel::Scheduler::getInstance().UnregisterSecond({this, &EventUITpl::_OnSecondsUpdate});
    _counting = false;
    EventUITplGen::OnHide();
}

void EventUITpl::OnDestroyed() {
    // Covers an entry destroyed without being hidden, so that the scheduler keeps no callback to
    // it; after a hide, _counting is already false.
    if (_counting) Tavrel::Scheduler::getInstance().UnregisterSecond({this, &EventUITpl::_OnSecondsUpdate});
    _counting = false;
    _event.reset();
    EventUITplGen::OnDestroyed();
}

void EventUITpl::_OnSecondsUpdate() {
    // A tick that comes before SetContent ends here, as _CountsDown is false without an event.
    if (!_CountsDown() || !c_text_left_time) return;
    c_text_left_time->setText(EventManager::Instance().GetEventCountDownText(_event->cfg_id()).first);
}

void EventUITpl::_OnClickButton_enter() {
    EventUITplGen::_OnClickButton_enter();
    if (_event) Utils::ShowEvent(_event->cfg_id());
}

// ---- the list ----

void EventUIScene::Open(const std::string&) { Tavrel::SceneManager::instance().pushScene<EventUIScene>(); }

void EventUIScene::OnAwake() {
    EventUISceneGen::OnAwake();
    if (c_eventuitpl) _pool.SetTemplateObjectTemplate(c_eventuitpl->node());
}

void EventUIScene::OnDestroyed() {
    // The references are dropped before the pool unloads what they point to.
    _list_event_tpl.clear();
    _pool.UnloadUnusedAsset();
    EventUISceneGen::OnDestroyed();
}

void EventUIScene::OnShowScene(const engine::Any& param) {
    EventUISceneGen::OnShowScene(param);
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::NONE);
    // Entries of an earlier showing went back to the pool when it hid; only the living ones are kept.
    _list_event_tpl.clear();
    if (c_scroll_view_content) {
        for (const auto& event : EventManager::Instance().GetEventActiveList()) {
            EventUITpl* entry = _pool.Spawn(c_scroll_view_content->node());
            if (!entry) continue;
            // Keeps the entries in the order of the active list, even when the pool hands back
            // used ones.
            entry->node()->setAsLastSibling();
            _list_event_tpl.emplace_back(entry);
            entry->SetContent(event);
        }
    }
    // Comes after the entries are filled: SetContent has already drawn each dot, so the handler is
    // only needed for later changes.
    _Subscribe(true);
}

void EventUIScene::OnHideScene() {
    EventUISceneGen::OnHideScene();
    // The list keeps its references to the returned entries until the next show or the destroy.
    _pool.DespawnAllToHideLayer();
    _Subscribe(false);
}

// One handler goes under six codes: three global, one of the goods and two of the event manager.
// Attaching and detaching walk the same lists, so a code added to an array is covered both ways.
void EventUIScene::_Subscribe(bool on) {
    auto& global = Observer::getInstance();
    auto& goods = GoodsManager::getInstance().observer;
    auto& events = EventManager::Instance().observer;
    const ObjectCallBack handler{this, &EventUIScene::_UpdateRedDot};
    for (ObserverCode code : kGlobalCodes) on ? global.attach(code, handler, false) : global.detach(code, handler);
    on ? goods.attach(GoodsManager::OBSERVER_GOODS_CHANGE, handler, false)
       : goods.detach(GoodsManager::OBSERVER_GOODS_CHANGE, handler);
    for (int code : kEventCodes) on ? events.attach(code, handler, false) : events.detach(code, handler);
}

// The one handler does not look at which code called it, so it works out every entry's dot anew.
void EventUIScene::_UpdateRedDot(const engine::Any&) {
    for (const auto& entry : _list_event_tpl)
        if (entry) entry->UpdateRedDot();
}

// Entries handed back on hide may still be in the list, so the inactive ones are left out.
std::vector<EventUITpl*> EventUIScene::entries() const {
    std::vector<EventUITpl*> shown;
    for (const auto& entry : _list_event_tpl)
        if (entry && entry->node()->activeSelf()) shown.push_back(entry.get());
    return shown;
}

void EventUIScene::_OnClickButton_return() {
    EventUISceneGen::_OnClickButton_return();
    Tavrel::SceneManager::instance().popScene();
}
