/*
 * Runs a tabbed scene whose panels are made only when first opened. OnAwake sorts the event's tabs
 * and fills _dic_tgl_panel and _panel_places side by side, so one index must fit both lists.
 * OnShowScene refreshes the icons, and checkVisible there decides which of them OpenPanel may
 * later choose. Both OpenPanel and a tap on an icon end in _onToggleClick, which hides the old
 * panel, gets the new one from _panelAt and sets every icon on or off. _tpl_panel_show holds the
 * panel on show, or null.
 */
#pragma once
// The bodies of the holiday scene and tab icon templates; included by the two scenes' files, which instantiate
// them for their own bindings.

#include <algorithm>

#include "Game/Common/PackageUtils.h"
#include "Game/Holiday/ui/HolidayScene.h"
#include "Game/Holiday/ui/HolidayTabWidgets.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/TimedEvent/EventManager.h"
#include "engine/core/Log.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/text/Lang.h"

// The icon.

template <class Gen>
bool HolidayIconItem<Gen>::checkVisible() {
    // Without an event or a settings row the icon counts as not visible: its texts and pictures
    // are left alone, but its node is still switched off below.
    const HolidayTabConfig* row = event ? event->config.tabConfig(tab) : nullptr;
    const bool visible = row && event->config.CheckOpen(tab);
    if (visible) {
        const bool kor = event->variant.korean_pictures && Utils::IsKorPackage();
        // Each picture falls back by itself: with only img_tab_on_kor filled, a Korean package
        // shows that one when on and the common img_tab_off when off.
        const std::string& off = kor && !row->img_tab_off_kor.empty() ? row->img_tab_off_kor : row->img_tab_off;
        const std::string& on = kor && !row->img_tab_on_kor.empty() ? row->img_tab_on_kor : row->img_tab_on;
        const std::string name = Lang::get(row->tab_name);
        if (this->c_text_tab_off) this->c_text_tab_off->setText(name);
        if (this->c_text_tab_on) this->c_text_tab_on->setText(name);
        HolidayProxy::LoadSprite(this->c_image_tab_off.get(), off, this->ownerKey());
        HolidayProxy::LoadSprite(this->c_image_tab_on.get(), on, this->ownerKey());
    }
    // The first event moves only a shown icon to its place; the copy moves every icon that has a row.
    if (row && (visible || !event->variant.icon_moves_only_when_visible)) this->node()->setSiblingIndex(row->sort_id);
    this->node()->setActive(visible);
    return visible;
}

template <class Gen>
void HolidayIconItem<Gen>::isOn(bool on) {
    if (this->c_image_tab_on) this->c_image_tab_on->node()->setActive(on);
    if (this->c_image_tab_off) this->c_image_tab_off->node()->setActive(!on);
    if (this->c_text_tab_on) this->c_text_tab_on->node()->setActive(on);
    if (this->c_text_tab_off) this->c_text_tab_off->node()->setActive(!on);
    if (this->c_light_go) this->c_light_go->node()->setActive(on);
    if (this->c_gray_go) this->c_gray_go->node()->setActive(!on);
    // Set without notifying, because a notified change would run through _OnClickToggle_object and
    // act_click into the scene's _onToggleClick, which calls isOn again.
    if (this->c_toggle_object) this->c_toggle_object->setIsOnWithoutNotify(on);
}

template <class Gen>
void HolidayIconItem<Gen>::UpdateRedDot(const engine::Any&) {
    if (!this->c_image_red_point) return;
    // An icon that has no event yet shows no dot.
    this->c_image_red_point->node()->setActive(event && event->proxy.TabRedDot(tab));
}

template <class Gen>
void HolidayIconItem<Gen>::OnShow() {
    Gen::OnShow();
    Observer::getInstance().attach(ObserverCode::ACTIVITY_HOLIDAY_INFO, {this, &HolidayIconItem::UpdateRedDot}, false);
    // The exchange tab's dot reads the goods held, which the sync after an exchange brings apart from the state.
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &HolidayIconItem::UpdateRedDot}, false);
    // The code to listen to comes from the event's variant, so an icon shown before the scene has
    // given it an event skips this one.
    if (event)
        Observer::getInstance().attach(event->variant.black_fight_red_dot, {this, &HolidayIconItem::UpdateRedDot},
                                       false);
}

template <class Gen>
void HolidayIconItem<Gen>::OnHide() {
    Gen::OnHide();
    Observer::getInstance().detach(ObserverCode::ACTIVITY_HOLIDAY_INFO, {this, &HolidayIconItem::UpdateRedDot});
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &HolidayIconItem::UpdateRedDot});
    if (event)
        Observer::getInstance().detach(event->variant.black_fight_red_dot, {this, &HolidayIconItem::UpdateRedDot});
}

template <class Gen>
void HolidayIconItem<Gen>::_OnClickToggle_object(bool on) {
    Gen::_OnClickToggle_object(on);
    // Switching off is not passed on, since _onToggleClick itself turns off the icons that were
    // not clicked.
    if (on && act_click) act_click(this);
}

// The scene.

template <class Gen>
void HolidayScene<Gen>::OnAwake() {
    Gen::OnAwake();
    HolidayEvent& event = holidayEvent();
    const HolidayConfigStore& config = event.config;
    // Tabs by sort_id; a tab without its settings goes last and stays hidden (CheckOpen is false for it).
    std::vector<HolidayTabKeys> order(event.variant.tabs.begin(), event.variant.tabs.end());
    std::stable_sort(order.begin(), order.end(), [&config](const HolidayTabKeys& a, const HolidayTabKeys& b) {
        const HolidayTabConfig* x = config.tabConfig(a.tab);
        const HolidayTabConfig* y = config.tabConfig(b.tab);
        // A tab with settings goes before one without; two without compare as equal, which keeps
        // the ordering valid for the sort and leaves them in the variant's order. Tabs with
        // sort_id 3, none and 1 come out as 1, 3, none.
        if (!x || !y) return x != nullptr && y == nullptr;
        return x->sort_id < y->sort_id;
    });
    for (const HolidayTabKeys& keys : order) {
        auto* icon_binder = holidaytabs::boundChild(this->_ui_binder, keys.icon);
        auto* place = this->_ui_binder ? this->_ui_binder->template GetUIComponent<engine::Component>(keys.panel, false)
                                       : nullptr;
        const HolidayPanelMaker* maker = holidayPanelMaker(event.variant.id, keys.tab);
        // A tab lacking any of the three parts is logged and left out of both lists, so their
        // indexes still match and the other tabs work.
        if (!icon_binder || !place || !maker) {
            engine::log::error("holiday scene: tab {} has no icon, panel or panel class", static_cast<int>(keys.tab));
            continue;
        }
        HolidayIconBehaviour* icon = iconOn(icon_binder->node());
        icon->tab = keys.tab;
        icon->event = &event;
        icon->act_click = [this](HolidayIconBehaviour* clicked) { _onToggleClick(clicked); };
        // The null panel is filled by _panelAt when the tab is first opened.
        _dic_tgl_panel.emplace_back(icon, nullptr);
        _panel_places.push_back({place->node(), maker});
    }
}

template <class Gen>
HolidayTabPanel* HolidayScene<Gen>::_panelAt(std::size_t index) {
    // The binding refers into the list, so assigning panel below stores it there and later calls
    // return the same one. If the maker gives null, the next call tries again.
    auto& [icon, panel] = _dic_tgl_panel[index];
    if (panel) return panel;
    const PanelPlace& place = _panel_places[index];
    if (!place.node) return nullptr;
    panel = (*place.maker)(place.node.get());
    // Runs once for each panel, right after it is made and before _onToggleClick shows it.
    if (panel) panel->Setup(holidayEvent(), icon->tab);
    return panel;
}

template <class Gen>
void HolidayScene<Gen>::OnShowScene(const engine::Any& param) {
    Gen::OnShowScene(param);
    HolidayEvent& event = holidayEvent();
    for (auto& [icon, panel] : _dic_tgl_panel) {
        icon->checkVisible();
        // An icon is on only if its panel exists and its node is active; on the first show no
        // panel is made yet, so all icons start off.
        icon->isOn(panel && panel->tpl()->node()->activeSelf());
        icon->UpdateRedDot();
    }
    if (this->c_text_title) {
        const auto* timed = EventManager::Instance().GetEvent(event.variant.timed_event);
        this->c_text_title->setText(Lang::get(timed && !timed->name().empty() ? timed->name() : "HOLIDAY_TITLE"));
    }
    Observer::getInstance().attach(ObserverCode::ACTIVITY_HOLIDAY_CONFIG, {this, &HolidayScene::_onHolidayConfig},
                                   false);
    if (event.variant.hides_mask_on_show) SetUIMask(false);
}

template <class Gen>
void HolidayScene<Gen>::OnHideScene() {
    Gen::OnHideScene();
    Observer::getInstance().detach(ObserverCode::ACTIVITY_HOLIDAY_CONFIG, {this, &HolidayScene::_onHolidayConfig});
}

template <class Gen>
void HolidayScene<Gen>::_onHolidayConfig(const engine::Any&) {
    // The second equal to end_time already counts as over, and the scene then closes itself.
    if (Tavrel::TimeUtil::now() >= holidayEvent().config.end_time) Tavrel::SceneManager::instance().popScene();
}

template <class Gen>
void HolidayScene<Gen>::OpenPanel(int tab) {
    // -1 asks for a default: the tab open now with the lowest sort_id, or LOGIN if none qualifies.
    // Only a sort_id below 10 can win. With open rows of sort_id 4 and 2, 4 lowers the bound to 4
    // and 2 then beats it; an equal sort_id does not replace the earlier find.
    if (tab == -1) {
        tab = static_cast<int>(ActivityHolidayTab::LOGIN);
        const int32_t now = Tavrel::TimeUtil::now();
        int32_t bound = 10;
        for (const auto& [type, row] : holidayEvent().config.dic_tab_type__single_config) {
            if (row->open_time <= now && now <= row->end_time && row->sort_id < bound) {
                tab = static_cast<int>(type);
                bound = row->sort_id;
            }
        }
    }
    HolidayIconBehaviour* target = nullptr;
    for (auto& [icon, panel] : _dic_tgl_panel) {
        // Reads the state checkVisible has set, so the icons must be refreshed before. The wanted
        // tab wins wherever it stands; if it is hidden, the first shown icon in sorted order is
        // taken instead.
        if (!icon->tpl()->node()->activeSelf()) continue;
        if (static_cast<int>(icon->tab) == tab) {
            target = icon;
            break;
        }
        if (!target) target = icon;
    }
    if (target) return _onToggleClick(target);
    // No tab is shown: show no panel.
    if (_tpl_panel_show) _tpl_panel_show->tpl()->SetVisible(false);
    _tpl_panel_show = nullptr;
}

template <class Gen>
void HolidayScene<Gen>::SetUIMask(bool on) {
    if (this->c_image_mask) this->c_image_mask->node()->setActive(on);
}

template <class Gen>
void HolidayScene<Gen>::_onToggleClick(HolidayIconBehaviour* clicked) {
    if (_tpl_panel_show) _tpl_panel_show->tpl()->SetVisible(false);
    // Cleared before the search, so that if no panel can be made the next click does not act on
    // the one hidden here.
    _tpl_panel_show = nullptr;
    for (std::size_t i = 0; i < _dic_tgl_panel.size(); ++i) {
        if (_dic_tgl_panel[i].first != clicked) continue;
        clicked->isOn(true);
        if (HolidayTabPanel* panel = _panelAt(i)) {
            panel->tpl()->SetVisible(true);
            _tpl_panel_show = panel;
        }
    }
    for (auto& [icon, panel] : _dic_tgl_panel) icon->isOn(icon == clicked);
}

template <class Gen>
void HolidayScene<Gen>::_OnClickButton_close() {
    Gen::_OnClickButton_close();
    Tavrel::SceneManager::instance().popScene();
}

template <class Gen>
void HolidayScene<Gen>::_OnClickButton_help() {
    Gen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{holidayEvent().variant.help_id});
}
