#pragma once
// The event dialogs with one tab per open item of their event (the goddess's and the lucky place's): the tab
// buttons, the page of each item type, the title and the input mask that a page raises while it animates.
// A dialog names its event and maps item types to its pages; the tab to open is the show parameter (an item
// type, as a number or its decimal text), else the first item's.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "EventProtocol.pb.h"
#include "Game/TimedEvent/EventManager.h"
#include "Game/TimedEvent/ui/EventButtonIconUITpl.h"
#include "engine/core/Any.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/util/Number.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/ui/UITemplate.h"
#include "framework/ui/text/Lang.h"

template <class Gen>
class EventTabsDialog : public Gen {
  public:
    // The tab a show parameter names; 0 for none.
    static int32_t TabOf(const engine::Any& param) {
        if (const auto* type = param.tryGet<int32_t>()) return *type;
        if (const auto* type = param.tryGet<int>()) return static_cast<int32_t>(*type);
        if (const auto* text = param.tryGet<std::string>()) return engine::parseLenient<int32_t>(*text);
        return 0;
    }

    void ShowPanel(int32_t event_type) { _ShowPanel(event_type); }
    void SetUIMask(bool shown) {
        if (this->c_image_mask) this->c_image_mask->node()->setActive(shown);
    }
    EventButtonIconUITpl* tab(int32_t event_type) const {
        auto found = _button_maps.find(event_type);
        return found == _button_maps.end() ? nullptr : found->second.get();
    }
    std::size_t tabCount() const { return _button_maps.size(); }
    Tavrel::UITemplate* page(int32_t event_type) const {
        auto found = _panel_maps.find(event_type);
        return found == _panel_maps.end() ? nullptr : found->second.get();
    }

  protected:
    // The page of an item type of this event; null for a type without one.
    virtual Tavrel::UITemplate* _PageOf(int32_t event_type) = 0;

    void _SetUpTabs() {
        if (this->c_eventbuttoniconuitpl) _pool.SetTemplateObjectTemplate(this->c_eventbuttoniconuitpl->node());
    }
    void _ReleaseTabs() { _pool.UnloadUnusedAsset(); }

    // Builds the tabs of the event's open items and shows the asked-for one.
    void _OpenTabs(int event_id, const engine::Any& param) {
        EventManager& events = EventManager::Instance();
        events.RequestAll(false);
        std::vector<ProtoMessage::MsgEventItemConfig> items = events.GetEventItemActiveList(event_id);
        int32_t first = TabOf(param);
        if (first == 0 && !items.empty()) first = items.front().event_type();
        _InitEvent(items);
        _ShowPanel(first);
        if (this->c_text_title) {
            const auto* event = events.EventConfigMaps.find(event_id);
            this->c_text_title->setText(event ? Lang::get(event->name()) : std::string());
        }
    }
    void _CloseTabs() {
        _pool.DespawnToHideLayer(static_cast<int>(this->id()));
        _button_maps.clear();
    }
    void _UpdateTabDot(int32_t event_type) {
        if (auto* button = tab(event_type)) button->UpdateRedDot();
    }

  private:
    void _InitEvent(const std::vector<ProtoMessage::MsgEventItemConfig>& items) {
        if (!this->c_content_button) return;
        for (const auto& item : items) {
            if (Tavrel::UITemplate* page = _PageOf(item.event_type())) _panel_maps[item.event_type()] = page;
            EventButtonIconUITpl* button = _pool.Spawn(this->c_content_button->node(), static_cast<int>(this->id()));
            if (!button) continue;
            button->UpdateInfo(item.event_type(), item.name(), item.icon_none(), item.icon_select(),
                               {this, &EventTabsDialog::ShowPanel});
            button->node()->setAsLastSibling();
            button->node()->setName("Tab_" + std::to_string(item.event_type()));
            _button_maps[item.event_type()] = button;
        }
    }
    void _ShowPanel(int32_t event_type) {
        // Hidden first, so that the page shown last is the one that attaches.
        for (const auto& [type, page] : _panel_maps)
            if (page && type != event_type) page->node()->setActive(false);
        for (const auto& [type, page] : _panel_maps)
            if (page && type == event_type) page->node()->setActive(true);
        for (const auto& [type, button] : _button_maps)
            if (button) button->SetSelect(type == event_type);
    }

    std::map<int32_t, engine::Ref<Tavrel::UITemplate>> _panel_maps;
    std::map<int32_t, engine::Ref<EventButtonIconUITpl>> _button_maps;
    Tavrel::SceneObjectPool<EventButtonIconUITpl> _pool;
};
