#pragma once
// A selectable item cell for pickers: the item icon with an empty-slot look, a selection flag, a selecting
// highlight and a tab highlight. A press held for a second or more (counted in whole seconds of the clock) is a
// long press, which runs on_long_press or else opens the tip; a shorter one runs on_no_thing_click or else the
// ordinary click.

#include "Game/Item/widgets/UIThing.h"
#include "engine/core/Callback.h"

namespace Game {

class UIThingSelectable : public engine::FreshCloneable<UIThingSelectable, UIThing> {
  public:
    enum class State { None = 0, No_Selecting = 1, Selecting_Arrow = 2, Selecting_Icon = 3 };

    engine::Callback<void()> on_no_thing_click;
    engine::Callback<void()> on_long_press;

    void OnAwake() override;

    void SetNoItem();
    void SetNoSelecting();
    void SetSelecting();
    void SetSelectingIcon();
    void SetSelectingIconNow();
    void SetSelectByWish();
    void HideThingAll();
    void TabSelecting(bool on);
    State cur_state() const { return _state; }

    void onClickDown(engine::PointerEventData&);
    void onClickUp(engine::PointerEventData& e);

  protected:
    // A picker's cell is pressed through its own handlers, and takes every tap.
    bool answersClicks() const override { return true; }

  private:
    // Which parts each look shows.
    void look(bool flag, bool selecting_icon, bool no_thing, bool name, State state);
    void showThingParts(bool on);
    static double nowSeconds();

    engine::Ref<engine::Node> _select_flag, _selecting_icon, _no_thing, _tab_selecting;
    State _state = State::None;
    double _click_down_time = 0;  // the wall clock at the last press
};

}  // namespace Game

// The selectable cells of every picker, cleared as they go back.
class UIThingSelectablePool : public Tavrel::SceneObjectPoolAutoSetTemplate<Game::UIThingSelectable> {
  public:
    UIThingSelectablePool();
    static UIThingSelectablePool& getInstance();
};
