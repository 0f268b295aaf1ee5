/*
 * Lets code react to a UI object's input without writing a component class for it. A caller
 * obtains the listener through Get and assigns the slots it needs; the handler overrides then pass
 * each event on by reference, so a callback works on the caller's own event data. Slots left unset
 * let their events pass without effect.
 */
#pragma once
// Forwards the pointer and drag events of a UI object to assignable callbacks (each set replaces the last).

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/ui/EventSystem.h"

namespace Tavrel {

class EventTriggerListener : public engine::Cloneable<EventTriggerListener>,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler,
                             public engine::IPointerClickHandler,
                             public engine::IPointerDownHandler,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler,
                             public engine::IPointerUpHandler {
  public:
    using Action = std::function<void(engine::PointerEventData&)>;
    EventTriggerListener() = default;
    // Passes only the base part on, so a cloned object starts with empty slots. Callbacks often
    // capture the object they were made for; whoever clones it has to assign new ones to the copy.
    EventTriggerListener(const EventTriggerListener& other) : Cloneable(other) {}
    Action onBeginDrag_, onDrag_, onEndDrag_, onPointerClick_, onPointerDown_, onPointerEnter_, onPointerExit_,
        onPointerUp_;
    // The object's listener, added when missing.
    static EventTriggerListener* Get(engine::Node* node) {
        // Repeated calls for one node reach the same component, so two users of it share the
        // slots.
        return node ? node->getOrAddComponent<EventTriggerListener>() : nullptr;
    }

    void onBeginDrag(engine::PointerEventData& e) override { call(onBeginDrag_, e); }
    void onDrag(engine::PointerEventData& e) override { call(onDrag_, e); }
    void onEndDrag(engine::PointerEventData& e) override { call(onEndDrag_, e); }
    void onPointerClick(engine::PointerEventData& e) override { call(onPointerClick_, e); }
    void onPointerDown(engine::PointerEventData& e) override { call(onPointerDown_, e); }
    void onPointerEnter(engine::PointerEventData& e) override { call(onPointerEnter_, e); }
    void onPointerExit(engine::PointerEventData& e) override { call(onPointerExit_, e); }
    void onPointerUp(engine::PointerEventData& e) override { call(onPointerUp_, e); }

  private:
    static void call(const Action& action, engine::PointerEventData& e) {
        // Calling an empty std::function throws std::bad_function_call, hence the test.
        if (action) action(e);
    }
};

}  // namespace Tavrel
