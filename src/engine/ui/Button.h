#pragma once
// A pressable widget. A click (press and release over it, without dragging away) runs press(), which calls
// the onClick listeners in the order they were added when the button is interactable. Derive and override
// onPointerClick or press to change what a click does (a throttled or four-state button).

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  public:
    Button() { setGreyWhenDisabled(true); }
    Button(const Button& other) : Selectable(other) {}

    Event<> onClick;

    void onPointerClick(PointerEventData& e) override;
    // What a click does; also callable from code (a guide step, a journey).
    virtual void press();

    std::unique_ptr<Component> cloneComponent() const override { return std::make_unique<Button>(*this); }
};

}  // namespace engine
