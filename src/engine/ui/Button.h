#pragma once
// A pressable widget. A click (press and release over it, without dragging away) runs press(), which calls
// the onClick listeners in the order they were added when the button is interactable. Derive and override
// onPointerClick or press to change what a click does (a throttled or four-state button).
//
// A widget whose button means something only while someone listens to it sets takesTouches: while it says no, the
// button is a picture, and a touch on it goes on to what it lies on.

#include <functional>
#include <typeinfo>

#include "engine/core/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public IHandlerFilter {
  public:
    Button() { setGreyWhenDisabled(true); }
    // Neither the listeners nor takesTouches are copied: both speak for the owner of the original.
    Button(const Button& other) : Selectable(other) {}

    Event<> onClick;
    std::function<bool()> takesTouches;

    bool handlesEvent(const std::type_info&) const override { return !takesTouches || takesTouches(); }

    void onPointerClick(PointerEventData& e) override;
    // What a click does; also callable from code (a guide step, a journey).
    virtual void press();

    std::unique_ptr<Component> cloneComponent() const override { return std::make_unique<Button>(*this); }
};

// Makes `button`, a widget's own, a picture while `listens` says nobody listens to the widget `owner` and no listener
// beyond the widget's generated binding was put on the button straight.
template <class Owner, class Listens>
void takeTouchesWhileListened(Button& button, Owner* owner, Listens listens) {
    Ref<Owner> self(owner);
    button.takesTouches = [self, &button, listens] {
        const Owner* widget = self.get();
        return !widget || listens(*widget) || button.onClick.count() > 1;
    };
}

}  // namespace engine
