#pragma once
// Pointer events as listener lists on any node: a plain image or a whole overlay can take clicks, presses and
// drags without a widget. An event with no listener is not taken, so it bubbles on (a click trigger inside a
// scroll view leaves the drags to the scroll view).

#include <array>

#include "engine/core/Component.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventSystem.h"

namespace engine {

enum class TriggerType {
    PointerDown,
    PointerUp,
    PointerClick,
    PointerEnter,
    PointerExit,
    BeginDrag,
    Drag,
    EndDrag,
    Cancel,
    Count
};

class EventTrigger : public Cloneable<EventTrigger>,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public ICancelHandler,
                     public IHandlerFilter {
  public:
    EventTrigger() = default;
    // Listeners belong to their owners, so a copy starts with none.
    EventTrigger(const EventTrigger& other) : Cloneable(other) {}

    Event<PointerEventData&>& on(TriggerType type) { return events_[static_cast<std::size_t>(type)]; }

    void onPointerDown(PointerEventData& e) override { fire(TriggerType::PointerDown, e); }
    void onPointerUp(PointerEventData& e) override { fire(TriggerType::PointerUp, e); }
    void onPointerClick(PointerEventData& e) override { fire(TriggerType::PointerClick, e); }
    void onPointerEnter(PointerEventData& e) override { fire(TriggerType::PointerEnter, e); }
    void onPointerExit(PointerEventData& e) override { fire(TriggerType::PointerExit, e); }
    void onBeginDrag(PointerEventData& e) override { fire(TriggerType::BeginDrag, e); }
    void onDrag(PointerEventData& e) override { fire(TriggerType::Drag, e); }
    void onEndDrag(PointerEventData& e) override { fire(TriggerType::EndDrag, e); }
    void onCancel(PointerEventData& e) override { fire(TriggerType::Cancel, e); }

    bool handlesEvent(const std::type_info& kind) const override;

  protected:
    void awake() override { EventSystem::instance(); }

  private:
    bool wanted(TriggerType type) const { return events_[static_cast<std::size_t>(type)].count() > 0; }
    void fire(TriggerType type, PointerEventData& e) { on(type).invoke(e); }
    std::array<Event<PointerEventData&>, static_cast<std::size_t>(TriggerType::Count)> events_;
};

inline bool EventTrigger::handlesEvent(const std::type_info& kind) const {
    if (kind == typeid(IPointerDownHandler)) return wanted(TriggerType::PointerDown);
    if (kind == typeid(IPointerUpHandler)) return wanted(TriggerType::PointerUp);
    if (kind == typeid(IPointerClickHandler)) return wanted(TriggerType::PointerClick);
    if (kind == typeid(IPointerEnterHandler)) return wanted(TriggerType::PointerEnter);
    if (kind == typeid(IPointerExitHandler)) return wanted(TriggerType::PointerExit);
    if (kind == typeid(ICancelHandler)) return wanted(TriggerType::Cancel);
    return wanted(TriggerType::BeginDrag) || wanted(TriggerType::Drag) || wanted(TriggerType::EndDrag);
}

}  // namespace engine
