/*
 * Answers questions about the current touches and routes touch 0 to components in the scene. The
 * question functions read the engine's input afresh on each call; only the tap test remembers
 * something between frames, the place where the touch began. Routing keeps a camera and a target
 * list per Space: a beginning touch fills the list by hit-testing the node tree, moves go to the
 * listed handlers, and the end empties it. ClickSpriteTest builds taps on top of that routing.
 */
#include "framework/core/InputManager.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <functional>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Raycast.h"

namespace Tavrel {
namespace {

using engine::Input;
using engine::Touch;
using engine::TouchPhase;

// Null as soon as a second finger is down, so the questions built on it answer zero or false
// during a pinch.
const Touch* single() {
    const Input& input = Input::instance();
    return input.touchCount() == 1 ? input.touch(0) : nullptr;
}

bool ended(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

glm::vec2& prevClickPos() {
    static glm::vec2 position{0, 0};
    return position;
}

struct TouchState {
    engine::Ref<engine::Camera> camera;
    std::vector<engine::Ref<TouchHandler>> targets;
};

// Each Space type gets its own static state, which keeps the two managers apart. The types serve
// only as tags and need no definition.
template <class Space>
TouchState& touchState() {
    static TouchState state;
    return state;
}

// Collects in front-to-back order: later children before earlier ones, and children before their
// parent. An inactive or dying node hides its whole subtree.
void collectHandlers(engine::Node* node, glm::vec2 world, std::vector<TouchHandler*>& out) {
    if (!node->activeInHierarchy() || node->destroying()) return;
    // Children are visited before this node's own rectangle is tested, so a child reaching outside
    // its parent can still be hit.
    for (std::size_t i = node->childCount(); i-- > 0;) collectHandlers(node->child(i), world, out);
    const engine::Rect rect = node->rect();
    const glm::vec2 local = node->toLocal(world);
    if (!rect.contains(local)) return;
    for (std::size_t i = 0; i < node->componentCount(); ++i)
        if (auto* handler = dynamic_cast<TouchHandler*>(node->component(i)); handler && handler->isActiveAndEnabled())
            out.push_back(handler);
}

template <class Space, class F>
void forEachTarget(F&& visit) {
    // Works on a copy, because a handler may cause the target list to change while it is being
    // visited. References that have become empty are skipped.
    const auto targets = touchState<Space>().targets;
    for (const auto& handler : targets)
        if (handler) visit(*handler);
}

}  // namespace

namespace InputManager {

int getTouchCount() { return Input::instance().touchCount(); }

glm::vec2 getScreenPosition() {
    const Touch* touch = single();
    return touch ? touch->position : glm::vec2{0, 0};
}

glm::vec2 getLastTouchPosition() {
    const Input& input = Input::instance();
    const Touch* last = input.touch(input.touchCount() - 1);
    return last ? last->position : glm::vec2{0, 0};
}

glm::vec2 getMoveOffset() {
    const Touch* touch = single();
    return touch && touch->phase == TouchPhase::Moved ? touch->deltaPosition : glm::vec2{0, 0};
}

bool getTouchDown() {
    const Touch* touch = single();
    return touch && touch->phase == TouchPhase::Began;
}

bool getTouchMoved() {
    const Touch* touch = single();
    return touch && touch->phase == TouchPhase::Moved;
}

bool getTouchUp() {
    const Touch* touch = single();
    return touch && ended(*touch);
}

// Must be polled during the touch's first frame as well as its last: the start position is
// recorded only when this is called while the phase is Began. A distance of exactly 10 is no
// longer a tap.
bool getTouchClickUp() {
    const Touch* touch = single();
    if (touch && touch->phase == TouchPhase::Began) prevClickPos() = Input::instance().pointerPosition();
    if (!touch || touch->phase != TouchPhase::Ended) return false;
    return glm::distance(touch->position, prevClickPos()) < kTapDistance;
}

// The result is an index into this frame's touch list, not a finger id, so it should not be kept
// for later frames.
int getTouchAnyUp() {
    const auto& touches = Input::instance().touches();
    for (std::size_t i = 0; i < touches.size(); ++i)
        if (ended(touches[i])) return static_cast<int>(i);
    return -1;
}

// The caller keeps previousDistance between calls. If it holds 100 and the fingers are now 120
// apart after moving (-10, 0) and (10, 0), the result is 20 and 120 is stored. An unchanged
// distance counts as closing and gives the negative sign.
float getScaleOffset(float& previousDistance) {
    const Input& input = Input::instance();
    if (!input.multiTouchEnabled() || input.touchCount() != 2 || input.touch(0)->phase != TouchPhase::Moved) return 0;
    const Touch& a = *input.touch(0);
    const Touch& b = *input.touch(1);
    const float distance = glm::distance(a.position, b.position);
    const float moved = glm::distance(a.deltaPosition, b.deltaPosition);
    const bool spreading = distance > previousDistance;
    previousDistance = distance;
    return spreading ? moved : -moved;
}

bool IsPointerOverUI() {
    const Touch* first = Input::instance().touch(0);
    return first && IsPointerOverUIForMobile(first->position);
}

bool IsPointerOverUIForMobile(glm::vec2 screenPoint) { return !engine::raycastUi(screenPoint).empty(); }

}  // namespace InputManager

template <class Space>
void TouchManager<Space>::Set3dCamera(engine::Camera* camera) {
    touchState<Space>().camera = camera;
}

template <class Space>
std::vector<TouchHandler*> TouchManager<Space>::HitTest(engine::Camera* camera, glm::vec2 screenPoint) {
    std::vector<TouchHandler*> out;
    if (!camera) return out;
    const glm::vec2 world = camera->screenToWorld(screenPoint);
    const auto& roots = engine::World::instance().roots();
    for (std::size_t i = roots.size(); i-- > 0;) collectHandlers(roots[i].get(), world, out);
    return out;
}

// A handler is listed before it is asked, so one that answers false still receives the moves and
// the end. If the first of three declines and the second accepts, both are listed and the third is
// never asked.
template <class Space>
void TouchManager<Space>::TriggerTouchBegan(engine::Camera* camera, glm::vec2 point) {
    auto& targets = touchState<Space>().targets;
    targets.clear();
    for (TouchHandler* handler : HitTest(camera, point)) {
        if (std::find(targets.begin(), targets.end(), engine::Ref<TouchHandler>(handler)) != targets.end()) continue;
        targets.emplace_back(handler);
        if (handler->OnTouchBegan(point)) return;
    }
}

template <class Space>
void TouchManager<Space>::UpdateTouchCheck() {
    const Input& input = Input::instance();
    const Touch* touch = input.touch(0);
    if (!touch || !engine::device().touchSupported) return;
    const glm::vec2 point = touch->position;
    switch (touch->phase) {
        case TouchPhase::Began:
            // Handlers still listed from an earlier touch are told it ended before the new touch
            // can replace them.
            forEachTarget<Space>([&](TouchHandler& handler) { handler.OnTouchEnded(point); });
            // UI under the finger blocks the scene, and without a camera no handler is looked for.
            if (!InputManager::IsPointerOverUIForMobile(point) && touchState<Space>().camera)
                TriggerTouchBegan(touchState<Space>().camera.get(), point);
            break;
        case TouchPhase::Moved:
            forEachTarget<Space>([&](TouchHandler& handler) { handler.OnTouchMoved(point); });
            break;
        case TouchPhase::Ended:
            forEachTarget<Space>([&](TouchHandler& handler) { handler.OnTouchEnded(point); });
            touchState<Space>().targets.clear();
            break;
        default:
            break;
    }
}

template <class Space>
std::size_t TouchManager<Space>::activeHandlerCount() {
    return touchState<Space>().targets.size();
}

// The template bodies live in this source file and the header declares these instantiations
// extern, so a new Space needs its own line here.
template class TouchManager<FlatSpace>;
template class TouchManager<DeepSpace>;

bool ClickSpriteTest::OnTouchBegan(glm::vec2 point) {
    lastPos_ = point;
    draged_ = false;
    onBegan_(point, userData_);
    return true;
}

// Distance is measured from the start point, which is not updated on the way. A touch from (100,
// 100) to (106, 108) is exactly 10 away and still a tap; once beyond that, coming back does not
// make it one again.
void ClickSpriteTest::OnTouchMoved(glm::vec2 point) {
    if (glm::distance(point, lastPos_) > InputManager::kTapDistance) draged_ = true;
}

// The subclass hook runs before the registered callback.
void ClickSpriteTest::OnTouchEnded(glm::vec2 point) {
    if (draged_) return;
    OnClick(point, userData_);
    onClick_(point, userData_);
}

// The range check guards the handler array, as callers may pass a plain number; numbers outside 0
// to 6 are ignored. A second callback for a type replaces the first.
void EventBehaviour::setEventHandler(int type, PointerEventCallback callback) {
    if (type < 0 || type >= kTypeCount) return;
    handlers_[type] = std::move(callback);
}

}  // namespace Tavrel
