/*
 * Shows the limited summon events as a row of tabs over two shared panels, one for summons and one
 * for ticket gifts. On show the scene collects the active events, spawns a pooled tab for each and
 * then opens one panel; a tab press switches panels later. The event type ties it together: it
 * finds the tab in _button_maps, decides which panel is used and is handed to that panel.
 * EventManager's current_show_type outlives a hidden scene, so coming back reopens the same summon
 * tab until the close button resets it.
 */
#include "Game/Summon/ui/EventLimitSummonUIScene.h"

#include "Game/Lobby/LobbyScreens.h"
#include "Game/Summon/EggMachineManager.h"
#include "Game/Summon/SummonScreens.h"
#include "Game/TimedEvent/EventManager.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/util/Number.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/net/LogService.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenEntry<EventLimitSummonScreen> kEventLimitSummonScreen{
    [](const EventLimitSummonScreen&) { EventLimitSummonUIScene::Open(); }};
const Tavrel::ScreenClass<EventLimitSummonUIScene> kLimitSummonScene{EventLimitSummonUIScene::PREFAB_PATH};

constexpr int kEventSummon = static_cast<int>(ServerShared::EventId::EVENT_SUMMON);
}  // namespace

void EventLimitSummonUIScene::Open() { Tavrel::SceneManager::instance().pushScene<EventLimitSummonUIScene>(); }

// The type travels as the scene's parameter and comes back out through EventTypeOf in OnShowScene.
void EventLimitSummonUIScene::Open(int32_t event_type) {
    Tavrel::SceneManager::instance().pushScene<EventLimitSummonUIScene>(event_type);
}

// Accepts the type as a number or as text, so "12" and 12 mean the same event. Anything else gives
// 0.
int32_t EventLimitSummonUIScene::EventTypeOf(const engine::Any& param) {
    if (const auto* type = param.tryGet<int32_t>()) return *type;
    if (const auto* text = param.tryGet<std::string>()) return engine::parseLenient<int32_t>(*text);
    return 0;
}

void EventLimitSummonUIScene::OnAwake() {
    EventLimitSummonUISceneGen::OnAwake();
    // Either panel may be absent from the layout; its pointer then stays null, and later uses test
    // for that.
    if (c_panelsummonuitpl)
        _panel_event_summon = Tavrel::SceneObjectEx::AddComponentIfNeeded<EventSummonUITpl>(c_panelsummonuitpl->node());
    if (c_panelgiftuitpl)
        _panel_gift = Tavrel::SceneObjectEx::AddComponentIfNeeded<EventSummonGiftUITpl>(c_panelgiftuitpl->node());
    // Tabs are spawned as copies of this node, so the template must be set before _InitEvent first
    // asks the pool for one.
    if (c_eventbuttoniconuitpl) _pool.SetTemplateObjectTemplate(c_eventbuttoniconuitpl->node());
}

void EventLimitSummonUIScene::OnDestroyed() {
    _pool.UnloadUnusedAsset();
    EventLimitSummonUISceneGen::OnDestroyed();
}

void EventLimitSummonUIScene::OnShowScene(const engine::Any& param) {
    EventLimitSummonUISceneGen::OnShowScene(param);
    EventManager& events = EventManager::Instance();
    events.RequestAll(false);
    // Attached before the early return below; OnHideScene detaches it in either case, so the pair
    // stays balanced.
    events.observer.attach(EventManager::BUY_FREE_GIFT, {this, &EventLimitSummonUIScene::_UpdateGiftTabRP}, false);
    auto items = EventManager::GetActiveSummon(events.GetEventItemActiveList(kEventSummon));
    const bool has_gift_item = std::any_of(items.begin(), items.end(), [](const auto& item) {
        return item.event_type() == EventManager::EVENT_SUMMON_GIFT;
    });
    // The gift tab is added from the first open gift config only when the active list doesn't
    // already hold one, or there would be two.
    if (!has_gift_item)
        if (auto gift = events.GetFirstOpenSummonGiftConfig()) items.push_back(*gift);
    // Nothing to show: the mask still goes, or it would hold the close button.
    if (items.empty()) return SetUIMask(false);
    // Without a parameter the first event opens. A remembered type beats both: if the caller
    // passes 5 but 7 was open when the scene was hidden, 7 is shown.
    int32_t shown = param.empty() ? items.front().event_type() : EventTypeOf(param);
    if (events.current_show_type != 0) shown = events.current_show_type;
    if (const auto* event = events.EventConfigMaps.find(kEventSummon); event && c_text_title)
        c_text_title->setText(Lang::get(event->name()));
    // The tabs must exist before _ShowPanel, which marks the selected one and updates its red dot
    // through _button_maps.
    _InitEvent(items);
    _ShowPanel(shown);
    SetUIMask(false);
}

void EventLimitSummonUIScene::OnHideScene() {
    EventLimitSummonUISceneGen::OnHideScene();
    if (_panel_event_summon) _panel_event_summon->node()->setActive(false);
    if (_panel_gift) _panel_gift->node()->setActive(false);
    EventManager::Instance().observer.detach(EventManager::BUY_FREE_GIFT,
                                             {this, &EventLimitSummonUIScene::_UpdateGiftTabRP});
    // The tabs go back to the pool for the next showing, so the map must drop its pointers to them
    // as well.
    _pool.DespawnAllToHideLayer();
    _button_maps.clear();
}

void EventLimitSummonUIScene::_InitEvent(const std::vector<ProtoMessage::MsgEventItemConfig>& items) {
    if (!c_content_button) return;
    for (const auto& item : items) {
        EventButtonIconUITpl* tab = _pool.Spawn(c_content_button->node());
        if (!tab) continue;
        tab->UpdateInfo(item.event_type(), item.name(), item.icon_none(), item.icon_select(),
                        {this, &EventLimitSummonUIScene::ShowPanel});
        // The pool may hand back a node that already has a place among its siblings; moving it to
        // the end keeps the tabs in the order of the items.
        tab->node()->setAsLastSibling();
        _button_maps[item.event_type()] = tab;
        // The gift types share one panel and the other types share the second; which event a panel
        // shows is set later, in _ShowPanel.
        if (EventManager::IsSummonGiftType(item.event_type()))
            _panel_maps[item.event_type()] = _panel_gift.get();
        else
            _panel_maps[item.event_type()] = _panel_event_summon.get();
    }
}

void EventLimitSummonUIScene::_ShowPanel(int32_t event_type) {
    // Both panels are hidden first, so that switching between two events of the same kind also
    // turns the shared panel off and on again.
    if (_panel_event_summon) _panel_event_summon->node()->setActive(false);
    if (_panel_gift) _panel_gift->node()->setActive(false);
    EventManager& events = EventManager::Instance();
    if (EventManager::IsSummonGiftType(event_type)) {
        if (_panel_gift) {
            // The type is set while the panel is still inactive, so it is already known when the
            // panel wakes up. The summon branch keeps the same order.
            _panel_gift->SetSummonGiftType(event_type);
            _panel_gift->node()->setActive(true);
        }
        Tavrel::LogService::LogButtonClick("limited_summon_ticket_gift");
    } else {
        // Marked as seen before the red dot is updated, so that the update already finds the mark.
        events.event_summon_redpoint_has_show[event_type] = true;
        _UpdateRedDot(event_type);
        if (_panel_event_summon) {
            _panel_event_summon->SetEventType(event_type);
            _panel_event_summon->node()->setActive(true);
        }
        // Only summon types are remembered. After a gift tab, the scene reopens on the last summon
        // tab, or on its usual choice if there was none.
        events.current_show_type = event_type;
        Tavrel::LogService::LogButtonClick("limited_summon_ticket_icon");
    }
    // Each tab is told its state, so the one selected before is cleared in the same pass.
    for (const auto& [type, tab] : _button_maps)
        if (tab) tab->SetSelect(type == event_type);
}

void EventLimitSummonUIScene::_UpdateRedDot(int32_t event_type) {
    auto found = _button_maps.find(event_type);
    if (found != _button_maps.end() && found->second) found->second->UpdateRedDot();
}

void EventLimitSummonUIScene::_UpdateGiftTabRP(const engine::Any&) {
    // The event's payload isn't read; every gift tab is refreshed, whichever gift was taken.
    for (const auto& [type, tab] : _button_maps)
        if (EventManager::IsSummonGiftType(type)) _UpdateRedDot(type);
}

void EventLimitSummonUIScene::SetUIMask(bool shown) {
    if (c_image_mask) c_image_mask->node()->setActive(shown);
}

// Gives null for a type that has no tab, which includes every type while the scene is hidden.
engine::Ptr<EventButtonIconUITpl> EventLimitSummonUIScene::tab(int32_t event_type) const {
    auto found = _button_maps.find(event_type);
    return found == _button_maps.end() ? nullptr : found->second.get();
}

void EventLimitSummonUIScene::_OnClickButton_help() {
    EventLimitSummonUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}

void EventLimitSummonUIScene::_OnClickButton_close() {
    EventLimitSummonUISceneGen::_OnClickButton_close();
    Tavrel::SceneManager::instance().popScene();
    // Leaving through this button forgets the open tab and the chosen discount ticket. A scene
    // that is merely hidden keeps both, because OnHideScene touches neither.
    EventManager::Instance().current_show_type = 0;
    EggMachineManager::Instance().choose_discount_goods = 0;
}
