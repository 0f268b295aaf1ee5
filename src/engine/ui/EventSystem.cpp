/*
 * Turns touches into handler calls, once per frame from an Input phase hook. process() keeps one
 * data record per finger, refreshes its position and hit node, then passes it to press, move or
 * release according to the touch phase. What press stores there (pressed, click and drag nodes)
 * decides what move and release send later, and the record is dropped once the touch ends. The
 * wheel takes its own path with a temporary record. The free functions at the end convert between
 * screen and node space.
 */
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include "engine/core/StartOver.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/Raycast.h"

namespace engine {

EventSystem& EventSystem::instance() {
    // Never deleted, so it stays valid while other static objects are torn down at exit.
    static EventSystem* system = new EventSystem;
    // Starting over forgets every pointer and the selection, which belonged to the scene gone with it, and takes
    // its frame hook out with the input's: the first use after installs them again, as the first use in a process.
    static const bool named = onStartOver([] {
        if (system->hook_) World::instance().removeHook(system->hook_);
        // Zero means not installed, which makes the check below hook in again on the next use.
        system->hook_ = 0;
        system->pointers_.clear();
        system->selected_ = {};
        system->dragThreshold_ = kDefaultDragThreshold;
        system->enabled_ = true;
    });
    (void)named;
    if (!system->hook_) system->install();
    return *system;
}

void EventSystem::install() {
    if (hook_) return;
    // Input goes in first, so its touches for the frame are ready when process() reads them.
    Input::instance().install();
    hook_ = World::instance().addHook(Phase::Input, "pointer events", [this] { process(); });
}

Node* EventSystem::hitTest(glm::vec2 screenPoint, Camera** camera) const {
    auto hits = raycastUi(screenPoint);
    // A miss also writes the camera, as null, so the caller never keeps an old value.
    if (camera) *camera = hits.empty() ? nullptr : hits.front().camera;
    return hits.empty() ? nullptr : hits.front().graphic->node();
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::setSelected(Node* node) {
    if (selected_.get() == node) return;
    Ref<Node> old = selected_;
    // Stored before the handlers run, so one that asks for selected() already gets the new node. A
    // null node just clears the selection.
    selected_ = node;
    if (Node* o = old.get()) events::execute<IDeselectHandler>(o, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (node) events::execute<ISelectHandler>(node, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::process() {
    if (!enabled_) return;
    const Input& input = Input::instance();
    for (const Touch& t : input.touches()) {
        // Creates the record on a finger's first frame; later frames find what press stored in it.
        PointerEventData& data = pointers_[t.fingerId];
        data.pointerId = t.fingerId;
        data.delta = t.deltaPosition;
        data.position = t.position;
        // Cleared each frame, so a handler's claim does not last into the next one.
        data.used = false;
        Camera* camera = nullptr;
        data.pointerCurrent = hitTest(t.position, &camera);
        data.camera = camera;
        switch (t.phase) {
            case TouchPhase::Began:
                data.delta = {0, 0};
                // press comes first because move measures the drag distance from the press
                // position it stores.
                press(data);
                move(data);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                move(data);
                break;
            case TouchPhase::Ended:
                // No move is sent in this frame, so motion that arrives together with the lift
                // causes no further drag event.
                release(data, false);
                break;
            case TouchPhase::Canceled:
                release(data, true);
                break;
        }
        // Erased after release, whose handlers still use the record; afterwards pointer() returns
        // null for this finger.
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) pointers_.erase(t.fingerId);
    }
    scroll();
}

// Moves the hover from one node to another along the tree. Going from a child A to its sibling B
// under P exits A and enters B, while P hears nothing, as the pointer never left it. With a null
// now there is no common ancestor, so the whole chain is exited.
void EventSystem::enterExit(PointerEventData& data, Node* now) {
    Node* was = data.pointerEnter.get();
    if (was == now) return;
    // Exit the nodes being left (up to the common ancestor), enter the new ones; each handles once.
    Node* common = nullptr;
    // Climbs from the old node to the first one that is or contains the new node.
    for (Node* a = was; a && !common; a = a->parent())
        if (now && now->isInside(a)) common = a;
    for (Node* n = was; n && n != common; n = n->parent())
        for (std::size_t i = 0; i < n->componentCount(); ++i)
            if (auto* h = dynamic_cast<IPointerExitHandler*>(n->component(i)); h && n->component(i)->enabled())
                guarded("pointer exit", [&] { h->onPointerExit(data); });
    // Set between the two loops: exit handlers see the node being left, enter handlers the new
    // one.
    data.pointerEnter = now;
    for (Node* n = now; n && n != common; n = n->parent())
        for (std::size_t i = 0; i < n->componentCount(); ++i)
            if (auto* h = dynamic_cast<IPointerEnterHandler*>(n->component(i)); h && n->component(i)->enabled())
                guarded("pointer enter", [&] { h->onPointerEnter(data); });
}

void EventSystem::press(PointerEventData& data) {
    Node* target = data.pointerCurrent.get();
    data.pressPosition = data.position;
    // Kept for the whole touch, while camera follows whatever lies under the pointer now.
    data.pressCamera = data.camera;
    data.eligibleForClick = true;
    data.dragging = false;
    enterExit(data, target);

    // Done before the down event, so a widget that selects itself in its down handler is not
    // deselected again by the same press.
    if (Node* sel = selected_.get(); sel && !(target && target->isInside(sel))) {
        Node* selectable = target ? events::handlerIn<ISelectHandler>(target) : nullptr;
        if (selectable != sel) setSelected(nullptr);
    }

    Node* pressed =
        target ? events::execute<IPointerDownHandler>(target, [&](auto& h) { h.onPointerDown(data); }) : nullptr;
    Node* click = target ? events::handlerIn<IPointerClickHandler>(target) : nullptr;
    // A node that handles clicks but not presses still counts as pressed, so it gets the up event
    // and can be clicked.
    if (!pressed) pressed = click;
    data.pointerPress = pressed;
    // A click handler inside the pressed one (an icon with its own tap on a button) takes the click itself; one
    // around it does not, so a press a child keeps for itself never clicks the button it sits on.
    data.pointerClick = click && pressed && click->isInside(pressed) ? click : nullptr;
    data.rawPointerPress = target;
    data.pointerDrag = target ? events::handlerIn<IDragHandler>(target) : nullptr;
    // The drag node hears of the press before any movement, whether or not a drag follows.
    if (Node* drag = data.pointerDrag.get())
        events::execute<IInitializePotentialDragHandler>(drag, [&](auto& h) { h.onInitializePotentialDrag(data); });
}

void EventSystem::move(PointerEventData& data) {
    enterExit(data, data.pointerCurrent.get());
    Node* drag = data.pointerDrag.get();
    if (!drag) return;
    // Distance is taken from the press point, not frame to frame, so slow movement adds up.
    // Pressed at (100, 100) and now at (106, 108), the length is 10 and the default threshold is
    // met.
    if (!data.dragging && glm::length(data.position - data.pressPosition) >= dragThreshold_) {
        events::execute<IBeginDragHandler>(drag, [&](auto& h) { h.onBeginDrag(data); });
        // Set after the begin handlers, which therefore still read false; the drag event below
        // follows in the same frame.
        data.dragging = true;
        // A drag that is not the pressed node's own ends the press: no click follows.
        if (Node* pressed = data.pointerPress.get(); pressed && pressed != drag) {
            // For a button inside a scroll view, the button gets its up event now. Clearing
            // pointerPress then keeps release from sending it a second one.
            events::execute<IPointerUpHandler>(pressed, [&](auto& h) { h.onPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
        }
    }
    // Read from the record again, since a begin handler may have destroyed the drag node.
    if (data.dragging && data.pointerDrag.get())
        events::execute<IDragHandler>(data.pointerDrag.get(), [&](auto& h) { h.onDrag(data); });
}

// Ends a touch in a fixed order: cancel if it was cancelled, up, click, end drag, then exit. A
// cancelled touch still gets its up and end drag, so a widget can undo its pressed or dragged
// state, but never a click.
void EventSystem::release(PointerEventData& data, bool canceled) {
    Node* pressed = data.pointerPress.get();
    if (canceled && pressed) events::execute<ICancelHandler>(pressed, [&](auto& h) { h.onCancel(data); });
    if (pressed) events::execute<IPointerUpHandler>(pressed, [&](auto& h) { h.onPointerUp(data); });
    Node* target = data.pointerCurrent.get();
    // Looked up again under the release point: sliding off the button finds another handler or
    // none, and no click is sent.
    Node* clickHandler = target ? events::handlerIn<IPointerClickHandler>(target) : nullptr;
    Node* click = data.pointerClick.get();
    if (!canceled && pressed && click && data.eligibleForClick && clickHandler == click)
        events::execute<IPointerClickHandler>(click, [&](auto& h) { h.onPointerClick(data); });
    if (data.dragging && data.pointerDrag.get())
        events::execute<IEndDragHandler>(data.pointerDrag.get(), [&](auto& h) { h.onEndDrag(data); });
    data.dragging = false;
    data.pointerPress = nullptr;
    data.pointerClick = nullptr;
    data.pointerDrag = nullptr;
    // A lifted finger hovers over nothing, so the nodes it was over get their exit.
    enterExit(data, nullptr);
}

void EventSystem::scroll() {
    const Input& input = Input::instance();
    glm::vec2 delta = input.scrollDelta();
    if (delta == glm::vec2(0, 0)) return;
    // A local record, so turning the wheel leaves the press and hover state of the touches alone.
    PointerEventData data;
    data.position = input.pointerPosition();
    data.scrollDelta = delta;
    Camera* camera = nullptr;
    Node* target = hitTest(data.position, &camera);
    data.pointerCurrent = target;
    data.camera = camera;
    if (target) events::execute<IScrollHandler>(target, [&](auto& h) { h.onScroll(data); });
}

namespace events {

// Tries the camera of the root canvas, then a screen camera that draws the node's topmost parent,
// then the main camera.
Camera* cameraFor(const Node* node) {
    if (!node) return nullptr;
    if (auto canvas = node->getComponentInParent<Canvas>())
        if (Camera* c = canvas->rootCanvas()->camera()) return c;
    const Node* root = node;
    while (root->parent()) root = root->parent();
    for (Camera* c : Camera::screenCamerasByDepth())
        if (c->drawnRoot() == root) return c;
    return Camera::main();
}

bool screenPointToLocal(const Node* node, glm::vec2 screen, glm::vec2& local, Camera* camera) {
    if (!camera) camera = cameraFor(node);
    // On failure local is left unwritten, so callers must look at the result first.
    if (!camera || !node) return false;
    local = node->toLocal(camera->screenToWorld(screen));
    return true;
}

glm::vec2 localToScreen(const Node* node, glm::vec2 local, Camera* camera) {
    if (!camera) camera = cameraFor(node);
    glm::vec2 world = node->toWorld(local);
    // With no camera at all the world point is returned unchanged.
    return camera ? camera->worldToScreen(world) : world;
}

bool rectContainsScreenPoint(const Node* node, glm::vec2 screen, Camera* camera) {
    glm::vec2 local;
    // The conversion is tested first, so local is not read unless it was filled.
    return screenPointToLocal(node, screen, local, camera) && node->rect().contains(local);
}

// Flips inside for each edge crossed by a ray going right from p. In the square (0,0) to (4,4),
// the point (1,1) crosses just the edge at x = 4 and is inside; (-1,1) crosses two and is outside.
bool pointInPolygon(glm::vec2 p, const std::vector<glm::vec2>& polygon) {
    bool inside = false;
    // j trails i by one and starts at the last point, which closes the polygon. An empty list
    // wraps j round, but the loop never runs and the result is false.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const glm::vec2& a = polygon[i];
        const glm::vec2& b = polygon[j];
        // The first test passes only when the edge's ends lie on different sides of p.y, so the
        // division never meets a level edge with b.y - a.y of zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace events
}  // namespace engine
