/*
 * Extends the item icon to a cell that can be marked as selected, being selected or empty, and
 * that tells a tap from a long press. OnAwake finds the marks by key and listens for press and
 * release on the click area; onClickUp then decides by the time held which handler runs. The Set
 * methods go through look, which changes the marks, the name and the state together.
 */
#include "Game/Item/widgets/UIThingSelectable.h"

#include "Game/Common/WidgetRefs.h"
#include "engine/core/Clock.h"
#include "engine/core/StartOverInstance.h"
#include "engine/ui/EventTrigger.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"

namespace {

using WidgetRefs::show;

const Tavrel::ScreenClass<Game::UIThingSelectable> kCell{"Common/Tpl/UIThingSelectableUITpl"};

// A press held at least this long is a long press. Counted on the clock itself, not in the whole seconds it has
// turned: a quick tap across the turn of a second is still a tap.
constexpr double kLongPressSeconds = 1.0;

void clearCell(Game::UIThingSelectable* cell) { cell->clear(); }

}  // namespace

namespace Game {

void UIThingSelectable::OnAwake() {
    UIThing::OnAwake();
    if (!_ui_binder) return;
    // The parts are pictures, bound as images: found by whatever component their key binds.
    auto child = [this](std::string_view key) -> engine::Node* {
        auto* found = _ui_binder->GetUIComponent<engine::Component>(key);
        return found ? found->node() : nullptr;
    };
    _select_flag = child("Select_Flag");
    _selecting_icon = child("Selecting_Icon");
    _no_thing = child("No_Select");
    _tab_selecting = child("Tab_Selecting");
    engine::Node* click = child("Click_btn");
    // Without a click area the marks still work, but the press and release handlers are not
    // connected.
    if (!click) return;
    auto* trigger = click->getOrAddComponent<engine::EventTrigger>();
    trigger->on(engine::TriggerType::PointerDown).add({this, &UIThingSelectable::onClickDown});
    trigger->on(engine::TriggerType::PointerUp).add({this, &UIThingSelectable::onClickUp});
}

double UIThingSelectable::nowSeconds() { return engine::Clock::instance().wallSeconds(); }

void UIThingSelectable::onClickDown(engine::PointerEventData&) { _click_down_time = nowSeconds(); }

void UIThingSelectable::onClickUp(engine::PointerEventData& e) {
    const double held = nowSeconds() - _click_down_time;
    _click_down_time = 0;
    // Exactly one second already counts as long. A long press ends here, so it does not also count
    // as a tap; without a handler of its own it opens the item tip.
    if (held >= kLongPressSeconds) {
        if (on_long_press.alive())
            on_long_press();
        else
            ShowTips();
        return;
    }
    // While this handler is set it takes every short tap, whatever the state, and func_click and
    // onIconClick are not called.
    if (on_no_thing_click.alive())
        on_no_thing_click();
    else
        OnPointerClick(e);
}

void UIThingSelectable::showThingParts(bool on) {
    show(c_image_icon, on);
    show(c_image_quality_bg, on);
    show(c_image_quality_frm, on);
}

// Every mark is written on each call, so nothing of the previous state is left over. The tab mark
// is separate and changes only through TabSelecting.
void UIThingSelectable::look(bool flag, bool selecting_icon, bool no_thing, bool name, State state) {
    if (_select_flag) _select_flag->setActive(flag);
    if (_selecting_icon) _selecting_icon->setActive(selecting_icon);
    if (_no_thing) _no_thing->setActive(no_thing);
    show(c_text_name, name);
    _state = state;
}

// Leaves the item's picture, background and frame alone; HideThingAll is what hides them.
void UIThingSelectable::SetNoItem() { look(false, false, true, false, State::None); }

void UIThingSelectable::SetNoSelecting() { look(false, false, false, true, State::No_Selecting); }

void UIThingSelectable::SetSelecting() { look(true, false, false, true, State::Selecting_Arrow); }

void UIThingSelectable::SetSelectingIcon() {
    look(false, true, false, false, State::Selecting_Icon);
    // The parts may still be hidden by an earlier HideThingAll.
    showThingParts(true);
}

// Records the same state as SetSelectingIcon and SetSelectByWish, so the state alone does not tell
// the three looks apart: this one shows neither mark nor name.
void UIThingSelectable::SetSelectingIconNow() {
    look(false, false, false, false, State::Selecting_Icon);
    showThingParts(true);
}

void UIThingSelectable::SetSelectByWish() {
    look(false, false, false, true, State::Selecting_Icon);
    showThingParts(true);
}

// Unlike hideThing this hides the background and frame too. Showing another item does not turn the
// background on again; SetSelectingIcon and its two kin do.
void UIThingSelectable::HideThingAll() {
    if (c_text_name) c_text_name->setText("");
    if (c_text_count) c_text_count->setText("");
    showThingParts(false);
}

void UIThingSelectable::TabSelecting(bool on) {
    if (_tab_selecting) _tab_selecting->setActive(on);
}

}  // namespace Game

UIThingSelectablePool::UIThingSelectablePool()
    : SceneObjectPoolAutoSetTemplate(
          [] {
              auto path = Tavrel::UIManager::instance().GetUIPath(Tavrel::screenClassName<Game::UIThingSelectable>());
              return Tavrel::uiHost().instantiateTemplate(path);
          },
          {}, {}, {}, &clearCell) {}

UIThingSelectablePool& UIThingSelectablePool::getInstance() {
    return engine::instanceUntilStartOver<UIThingSelectablePool>([] { return new UIThingSelectablePool; });
}
