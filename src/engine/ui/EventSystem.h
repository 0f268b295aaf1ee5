#pragma once
// Turns this frame's touches into pointer events on the UI. For each touch it finds the front-most graphic
// under it (cameras by depth, canvases by sort, graphics by draw order; see engine/render/Raycast.h) and sends
// the events to the nearest node at or above it that handles them (bubbling):
//   down on press; enter and exit as the pointer crosses nodes; begin drag once it has moved the drag
//   threshold from where it was pressed, then drag each frame and end drag on release; up on release, then
//   click when released over the node that took the press; cancel when the touch is cancelled.
// A node handles an event when one of its enabled components derives from the matching handler interface.
// The mouse is touch 0 while held, and the wheel goes to the node under the mouse as a scroll event.
//
// Selection: one node at a time is selected; changing it sends OnDeselect to the old and OnSelect to the new.
// Pressing somewhere that is not the selected node (or inside it) deselects it.

#include <glm/vec2.hpp>

#include <map>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {

class Camera;

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0, 0};       // screen pixels, origin lower left
    glm::vec2 delta{0, 0};          // movement this frame; handlers may change it for those after them
    glm::vec2 pressPosition{0, 0};  // where it went down
    glm::vec2 scrollDelta{0, 0};
    Ref<Camera> pressCamera;    // the camera of the graphic that was pressed (screen <-> local conversions)
    Ref<Camera> camera;         // the camera of the graphic under the pointer now
    Ref<Node> pointerCurrent;   // the node under the pointer now (the front-most graphic's node)
    Ref<Node> pointerEnter;     // the node that got the last enter
    Ref<Node> pointerPress;     // the node that handled the press
    Ref<Node> rawPointerPress;  // the node first hit at the press
    Ref<Node> pointerClick;     // the node that takes the click: the nearest click handler at the press
    Ref<Node> pointerDrag;      // the node that handles dragging
    bool dragging = false;
    bool eligibleForClick = false;
    bool used = false;  // set by a handler that consumed the event

    Node* objectUnderPointer() const { return pointerCurrent.get(); }
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void onPointerExit(PointerEventData& e) = 0;
};
// Told on press by the node that would drag, before any drag starts (a scroll view stops moving here).
class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void onDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& e) = 0;
};
class ICancelHandler {
  public:
    virtual ~ICancelHandler() = default;
    virtual void onCancel(PointerEventData& e) = 0;
};
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void onScroll(PointerEventData& e) = 0;
};
class ISelectHandler {
  public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
  public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

// A component that implements many handler kinds but takes only some events (an event trigger with a few
// entries): the others pass it by and bubble on.
class IHandlerFilter {
  public:
    virtual ~IHandlerFilter() = default;
    virtual bool handlesEvent(const std::type_info& handlerKind) const = 0;
};

class EventSystem {
  public:
    // Pixels a press must move before it becomes a drag.
    static constexpr float kDefaultDragThreshold = 10;

    static EventSystem& instance();

    // Hooks itself into the Input phase, after raw input. Idempotent; instance() does it.
    void install();

    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float pixels) { dragThreshold_ = pixels; }
    // Off: touches are ignored (a modal wait, a test driving widgets directly).
    void setEnabled(bool on) { enabled_ = on; }

    Node* selected() const { return selected_.get(); }
    void setSelected(Node* node);

    // The front-most node hit at a screen point, and its camera; null when nothing is hit.
    Node* hitTest(glm::vec2 screenPoint, Camera** camera = nullptr) const;
    // The pointer data of a touch that is down now, else null.
    const PointerEventData* pointer(int pointerId) const;

    // Runs one frame of pointer processing now (the Input hook calls it).
    void process();

  private:
    EventSystem() = default;
    void press(PointerEventData& data);
    void move(PointerEventData& data);
    void release(PointerEventData& data, bool canceled);
    void enterExit(PointerEventData& data, Node* now);
    void scroll();

    std::map<int, PointerEventData> pointers_;
    Ref<Node> selected_;
    float dragThreshold_ = kDefaultDragThreshold;
    bool enabled_ = true;
    int hook_ = 0;
};

namespace events {

template <class H>
bool handles(Component* c) {
    if (!dynamic_cast<H*>(c) || !c->enabled() || c->destroying()) return false;
    auto* filter = dynamic_cast<IHandlerFilter*>(c);
    return !filter || filter->handlesEvent(typeid(H));
}

// The nearest node at or above start with an enabled component of handler kind H; null when none.
template <class H>
Node* handlerIn(Node* start) {
    for (Node* n = start; n; n = n->parent()) {
        if (!n->activeInHierarchy()) continue;
        for (std::size_t i = 0; i < n->componentCount(); ++i)
            if (handles<H>(n->component(i))) return n;
    }
    return nullptr;
}

// Calls f on every enabled H of the nearest handling node; returns that node (null when none handled).
template <class H, class F>
Node* execute(Node* start, F&& f) {
    Node* n = handlerIn<H>(start);
    if (!n) return nullptr;
    std::vector<Ref<Component>> targets;
    for (std::size_t i = 0; i < n->componentCount(); ++i) {
        Component* c = n->component(i);
        if (handles<H>(c)) targets.emplace_back(c);
    }
    for (auto& t : targets)
        if (auto* c = t.get()) guarded("pointer event", [&] { f(*dynamic_cast<H*>(c)); });
    return n;
}

// The camera that draws node's root (through its root canvas, else the camera of that root).
Camera* cameraFor(const Node* node);
// A screen point in node's local space through camera (default: cameraFor(node)). False when no camera.
bool screenPointToLocal(const Node* node, glm::vec2 screen, glm::vec2& local, Camera* camera = nullptr);
// node's local point on screen.
glm::vec2 localToScreen(const Node* node, glm::vec2 local, Camera* camera = nullptr);
// Whether a screen point falls in node's rectangle.
bool rectContainsScreenPoint(const Node* node, glm::vec2 screen, Camera* camera = nullptr);
// Even-odd test of a point against a polygon (any winding).
bool pointInPolygon(glm::vec2 point, const std::vector<glm::vec2>& polygon);

}  // namespace events
}  // namespace engine
