#pragma once
// What a holiday tab panel implements, and the base that does the common part. A panel is a template made in
// its event's scene when its tab first shows, in the place named by the key of the variant table, with the
// panel's class over it through the registry below; the scene tells it its event and tab (Setup) and shows one
// panel at a time. While shown, the base redraws the panel on its observer codes and writes the tab's countdown
// once a second. Both events' panels derive from the same template over their own generated bindings:
//
//   template <class Gen>
//   class HolidayLoginPanel : public HolidayPanel<Gen> { ... void Redraw() override; ... };
//   class PanelHolidayLoginUITpl : public HolidayLoginPanel<UICodeGenerate::PanelHolidayLoginUITplGen> {};
//   class PanelHolidayCopyLoginUITpl : public HolidayLoginPanel<UICodeGenerate::PanelHolidayCopyLoginUITplGen> {};
//   const HolidayPanelClass<PanelHolidayLoginUITpl> kLogin{HolidayEventId::HOLIDAY, ActivityHolidayTab::LOGIN};
//   const HolidayPanelClass<PanelHolidayCopyLoginUITpl> kCopyLogin{HolidayEventId::COPY, ActivityHolidayTab::LOGIN};

#include <functional>
#include <string_view>
#include <vector>

#include "Game/Holiday/HolidayEvent.h"
#include "engine/core/Any.h"
#include "engine/core/Node.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/text/Text.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/ui/UITemplate.h"

class HolidayTabPanel {
  public:
    virtual ~HolidayTabPanel() = default;
    void Setup(HolidayEvent& event, ActivityHolidayTab tab) {
        _event = &event;
        _tab = tab;
    }
    HolidayEvent& event() const { return *_event; }
    ActivityHolidayTab tab() const { return _tab; }
    bool ready() const { return _event != nullptr; }
    virtual Tavrel::UITemplate* tpl() = 0;

  protected:
    HolidayEvent* _event = nullptr;
    ActivityHolidayTab _tab = ActivityHolidayTab::LOGIN;
};

// Makes one event's tab panel, hidden, in its place in the scene: its template and class over it.
using HolidayPanelMaker = std::function<HolidayTabPanel*(engine::Node* place)>;
void registerHolidayPanel(HolidayEventId event, ActivityHolidayTab tab, HolidayPanelMaker maker);
const HolidayPanelMaker* holidayPanelMaker(HolidayEventId event, ActivityHolidayTab tab);

template <class Panel>
struct HolidayPanelClass {
    HolidayPanelClass(HolidayEventId event, ActivityHolidayTab tab) {
        registerHolidayPanel(event, tab, [](engine::Node* place) -> HolidayTabPanel* {
            // Built out of sight, so that the panel's class is on it before anything in it wakes.
            const std::string_view path = Panel::OBJECT_TEMPLATE_PATH;
            const bool shown = place->activeSelf();
            place->setActive(false);
            engine::Node* root = engine::layout::instantiate(path.substr(path.rfind('/') + 1), place);
            if (root) root->setActive(false);
            place->setActive(shown);
            return root ? Tavrel::SceneObjectEx::AddComponentIfNeeded<Panel>(root) : nullptr;
        });
    }
};

template <class Gen>
class HolidayPanel : public Gen, public HolidayTabPanel {
  public:
    Tavrel::UITemplate* tpl() override { return this; }

  protected:
    // Draws the panel from the store and the holder; runs on show and on each code of RedrawCodes.
    virtual void Redraw() {}
    virtual std::vector<ObserverCode> RedrawCodes() const { return {ObserverCode::ACTIVITY_HOLIDAY_INFO}; }
    // The text that shows the tab's countdown, written each second; null for none.
    virtual engine::Text* CountDownLabel() { return nullptr; }
    // Runs each second while shown, after the countdown.
    virtual void OnSecond() {}

    void OnShow() override {
        Gen::OnShow();
        if (!ready()) return;
        for (ObserverCode code : RedrawCodes())
            Observer::getInstance().attach(code, {this, &HolidayPanel::_onCode}, false);
        Tavrel::Scheduler::getInstance().RegisterSecond({this, &HolidayPanel::_onSecond});
        Redraw();
        _onSecond();
    }
    void OnHide() override {
        Gen::OnHide();
        Tavrel::Scheduler::getInstance().UnregisterSecond({this, &HolidayPanel::_onSecond});
        if (!ready()) return;
        for (ObserverCode code : RedrawCodes()) Observer::getInstance().detach(code, {this, &HolidayPanel::_onCode});
    }

  private:
    // A redraw that fires one of its own codes (the celebration board does) does not start itself again.
    void _onCode(const engine::Any&) {
        if (!this->IsShow() || _redrawing) return;
        struct Flag {
            bool& on;
            ~Flag() { on = false; }
        } flag{_redrawing = true};
        Redraw();
    }
    bool _redrawing = false;
    void _onSecond() {
        if (!ready() || !this->IsShow()) return;
        if (engine::Text* label = CountDownLabel())
            label->setText(event().utils.CountDownText(tab()));
        else
            event().utils.CountDownText(tab());
        OnSecond();
    }
};
