#pragma once
// The event dialogs with one tab per open item of their event (the goddess's and the lucky place's): the tab
// buttons, the page of each item type, the title, the help and the input mask that a page raises while it
// animates. A dialog names its event and its help, puts its pages on their children and follows what its tabs'
// red dots follow; the tab to open is the show parameter (an item type, as a number or its decimal text), else
// the first item's.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "EventProtocol.pb.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/TimedEvent/EventManager.h"
#include "Game/TimedEvent/widgets/EventButtonIconUITpl.h"
#include "engine/core/Any.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/util/Number.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/ui/PopUpManager.h"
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

    // Opens `Dialog` on the tab of the item type in `param`, in decimal; on its first tab for an empty one.
    template <class Dialog>
    static void OpenOn(const std::string& param) {
        Tavrel::PopUpManager::instance().AddPopUp<Dialog>(
            {.param = param.empty() ? engine::Any() : engine::Any(param)});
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

    void OnAwake() override {
        Gen::OnAwake();
        _AwakePages();
        if (this->c_eventbuttoniconuitpl) _pool.SetTemplateObjectTemplate(this->c_eventbuttoniconuitpl->node());
    }
    void OnDestroyed() override {
        _pool.UnloadUnusedAsset();
        Gen::OnDestroyed();
    }
    void OnShowDialog(const engine::Any& param = {}) override {
        Gen::OnShowDialog(param);
        EventManager& events = EventManager::Instance();
        events.RequestAll(false);
        std::vector<ProtoMessage::MsgEventItemConfig> items = events.GetEventItemActiveList(_EventId());
        int32_t first = TabOf(param);
        if (first == 0 && !items.empty()) first = items.front().event_type();
        _InitEvent(items);
        _ShowPanel(first);
        if (this->c_text_title) {
            const auto* event = events.EventConfigMaps.find(_EventId());
            this->c_text_title->setText(event ? Lang::get(event->name()) : std::string());
        }
        _Subscribe(true);
        SetUIMask(false);
    }
    void OnHideDialog() override {
        Gen::OnHideDialog();
        _pool.DespawnToHideLayer(static_cast<int>(this->id()));
        _button_maps.clear();
        _Subscribe(false);
    }

  protected:
    virtual int _EventId() const = 0;
    virtual int _FaqId() const = 0;
    // Puts the pages on their children, with _AddPage.
    virtual void _AwakePages() = 0;
    // Follows, or stops following, what the tabs' red dots follow.
    virtual void _Subscribe(bool on) = 0;

    template <class Page>
    engine::Ref<Page> _AddPage(int32_t event_type, const engine::Ref<Tavrel::UIBinder>& child) {
        if (!child) return nullptr;
        Page* page = Tavrel::SceneObjectEx::AddComponentIfNeeded<Page>(child->node());
        _pages[event_type] = page;
        return page;
    }
    void _UpdateTabDot(int32_t event_type) {
        if (auto* button = tab(event_type)) button->UpdateRedDot();
    }
    void _OnClickButton_help() override {
        Gen::_OnClickButton_help();
        Tavrel::openScreen(FaqScreen{_FaqId()});
    }

  private:
    void _InitEvent(const std::vector<ProtoMessage::MsgEventItemConfig>& items) {
        if (!this->c_content_button) return;
        for (const auto& item : items) {
            if (auto found = _pages.find(item.event_type()); found != _pages.end() && found->second)
                _panel_maps[item.event_type()] = found->second;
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

    // Every page by its item type, and those of the types listed so far (kept over showings).
    std::map<int32_t, engine::Ref<Tavrel::UITemplate>> _pages;
    std::map<int32_t, engine::Ref<Tavrel::UITemplate>> _panel_maps;
    std::map<int32_t, engine::Ref<EventButtonIconUITpl>> _button_maps;
    Tavrel::SceneObjectPool<EventButtonIconUITpl> _pool;
};
