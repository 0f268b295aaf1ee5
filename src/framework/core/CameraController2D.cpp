/*
 * Turns touches and the mouse wheel into a wanted position, held by an invisible target node, and
 * a wanted size, held in `paras`. Each `Update` reads the input first, then lets a followed node
 * override the target, and last eases the camera toward both. `Init` has to come first, because it
 * picks the camera and creates the target node. The bounds depend on the camera's current size, so
 * positions are clamped again while a zoom is still running.
 */
#include "framework/core/CameraController2D.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "framework/core/InputManager.h"

namespace Tavrel {
namespace {

// Seconds before the release whose finger movement decides the fling.
constexpr float kFlingWindow = 0.1f;
// Once inertia is at or below this on both axes, the fling stops.
constexpr float kInertiaRest = 0.5f;

// `std::clamp` is undefined when low exceeds high, which happens when the view is larger than the
// bounds. That case is answered here: a value below low gives low, any other gives high.
float clampRange(float value, float low, float high) {
    if (low > high) return value < low ? low : high;
    return std::clamp(value, low, high);
}

float now() { return static_cast<float>(engine::Clock::instance().realtimeSinceStartup()); }
float frameDelta() { return static_cast<float>(engine::Clock::instance().deltaTime()); }

}  // namespace

// Without a camera argument the main camera is used. A second call reuses the target node and puts
// it back at the origin.
void CameraController2D::Init(engine::Camera* camera, float minX, float maxX, float minY, float maxY,
                              float orthographicSize, float orthographicSizeMin, float orthographicSizeMax,
                              float moveSensitivityMul, float zoomSensitivityMul, float moveSpeedMul,
                              float zoomSpeedMul) {
    camera_ = camera ? camera : engine::Camera::main();
    offset_ = {0, 0, 0};
    enabledCtrl = true;
    paras = CameraParas{};
    parasSave = CameraParas{};
    paras._cameraSizeDefault = paras._cameraSize = orthographicSize;
    paras._cameraSizeMin = orthographicSizeMin;
    paras._cameraSizeMax = orthographicSizeMax;
    // A zero for either limit turns off zooming by wheel and pinch; `zoomBy` checks this flag.
    paras._supportZoom = orthographicSizeMax != 0 && orthographicSizeMin != 0;
    if (camera_) camera_->setOrthographicSize(paras._cameraSize);
    paras._moveSensitivityMul = moveSensitivityMul;
    paras._zoomSensitivityMul = zoomSensitivityMul;
    paras._moveSpeedMul = moveSpeedMul;
    paras._zoomSpeedMul = zoomSpeedMul;
    paras._minX = minX, paras._maxX = maxX, paras._minY = minY, paras._maxY = maxY;
    paras.freeBounds = false;
    if (!dragObject_) dragObject_ = engine::Node::create("DragTarget");
    placeTarget({0, 0, kPositionZ});
    dragging_ = false;
    lastPos_ = {0, 0};
    inertia = {0, 0, 0};
    refreshWorldBox();
    // Copied last, so that a `Load` before any `Save` brings back these starting settings.
    paras.CopyTo(parasSave);
}

// The bounds limit the view's edges, so the centre must stay half a view inside them. With size 5
// on a 720 by 1280 screen the half width is 5 * 720 / 1280 = 2.8125, and bounds of -10 to 10 leave
// x between -7.1875 and 7.1875 and y between -5 and 5.
glm::vec3 CameraController2D::clamp(glm::vec3 position) const {
    const float size = GetCameraNowSize();
    const glm::vec2 screen = engine::screen::size();
    // A screen height of zero would divide by zero, so the size itself then serves as half width.
    const float halfWidth = screen.y > 0 ? size * screen.x / screen.y : size;
    position.x = clampRange(position.x, paras._minX + halfWidth, paras._maxX - halfWidth);
    position.y = clampRange(position.y, paras._minY + size, paras._maxY - size);
    return position;
}

glm::vec3 CameraController2D::cameraPosition() const {
    engine::Node* node = camTransform();
    if (!node) return {0, 0, 0};
    const glm::vec2 p = node->worldPosition();
    return {p.x, p.y, node->worldZ()};
}

void CameraController2D::setCameraPosition(glm::vec3 position) {
    engine::Node* node = camTransform();
    if (!node) return;
    node->setWorldPosition({position.x, position.y});
    node->setLocalZ(position.z);
}

glm::vec3 CameraController2D::targetPosition() const {
    if (!dragObject_) return {0, 0, kPositionZ};
    const glm::vec2 p = dragObject_->worldPosition();
    return {p.x, p.y, dragObject_->worldZ()};
}

void CameraController2D::placeTarget(glm::vec3 position) {
    if (!dragObject_) return;
    dragObject_->setWorldPosition({position.x, position.y});
    dragObject_->setLocalZ(position.z);
}

glm::vec3 CameraController2D::worldPoint(glm::vec2 screen) const {
    if (!camera_) return {screen, 0};
    return {camera_->screenToWorld(screen), 0};
}

float CameraController2D::GetCameraNowSize() const { return camera_ ? camera_->orthographicSize() : 0; }

glm::vec2 CameraController2D::GetCameraPosition() const {
    const glm::vec3 p = cameraPosition();
    return {p.x, p.y};
}

// Following and inertia are dropped first, or the next `Update` would move the target away again.
// `freeBounds` is remembered in `paras` because `updatePosition` clamps each frame unless it is
// set. Without `immediately` only the target moves, and the camera eases after it.
void CameraController2D::FocusPosition(glm::vec3 position, bool immediately, bool freeBounds) {
    follow_.reset();
    inertia = {0, 0, 0};
    paras.freeBounds = freeBounds;
    if (!freeBounds) position = clamp(position);
    placeTarget({position.x, position.y, kPositionZ});
    if (immediately) setCameraPosition(targetPosition() + offset_);
}

// The position is clamped for the size before the zoom; with bounds in force, later frames clamp
// it for the size reached by then.
void CameraController2D::FocusPosition(glm::vec3 position, float cameraSize, bool immediately, bool freeBounds) {
    FocusPosition(position, immediately, freeBounds);
    SetCameraZoom(cameraSize, immediately);
}

// Only records the node; the target moves to it in the next `Update`, and the camera eases there
// whatever the flag says.
void CameraController2D::FocusPosition(engine::Node* follow, bool) { follow_ = follow; }

void CameraController2D::FocusPositionImmediately(glm::vec2 position) {
    FocusPosition({position.x, position.y, kPositionZ}, true, false);
}

// Stores the wanted size within the limits; unless applied at once, `Update` eases the camera to
// it.
void CameraController2D::SetCameraZoom(float size, bool immediately) {
    paras._cameraSize = clampRange(size, paras._cameraSizeMin, paras._cameraSizeMax);
    if (immediately && camera_) camera_->setOrthographicSize(paras._cameraSize);
}

// A followed node keeps control of the position, so only the size is resumed then. To return to a
// saved view, call `Load` first, which copies the saved position and size into `paras`.
void CameraController2D::ResumeFocus(bool immediately) {
    if (!follow_) FocusPosition(paras.position, immediately, false);
    SetCameraZoom(paras._cameraSize, immediately);
}

// Takes the size the camera has now, not the one it is easing to, so saving in the middle of a
// zoom also ends that zoom.
void CameraController2D::Save(bool) {
    paras.position = targetPosition();
    paras._cameraSize = GetCameraNowSize();
    paras.CopyTo(parasSave);
}

// Writes only the saved copy, so `ResumeFocus` sees this position after a `Load`.
void CameraController2D::SavePos() { parasSave.position = targetPosition(); }

// Clamps even after a focus with free bounds, so a drag brings the target back inside.
void CameraController2D::drag(glm::vec3 delta) {
    glm::vec3 p = clamp(targetPosition() + delta * paras._moveSensitivityMul);
    placeTarget({p.x, p.y, kPositionZ});
}

// The step counts from the current size, not the wanted one, so quick wheel steps do not add up
// while the camera is still easing.
void CameraController2D::zoomBy(float step) {
    if (!paras._supportZoom) return;
    paras._cameraSize = clampRange(GetCameraNowSize() + step, paras._cameraSizeMin, paras._cameraSizeMax);
}

glm::vec3 CameraController2D::previousSample(glm::vec2 current) const {
    const float since = now() - kFlingWindow;
    for (const auto& sample : mousePosList_)
        if (sample.time >= since) return sample.pos;
    if (mousePosList_.empty()) return {current, 0};
    return mousePosList_.back().pos;
}

void CameraController2D::Update() {
    if (!camTransform()) return;
    const engine::Input& input = engine::Input::instance();
    // Turning control off stops only the input; following and easing go on.
    if (enabledCtrl) {
        const int count = input.touchCount();
        if (count == 1) {
            const engine::Touch& touch = *input.touch(0);
            // A finger that lands on the UI never sets `dragging_`, so its later moves and its
            // release leave the camera alone.
            if (!dragging_ && touch.phase == engine::TouchPhase::Began) {
                if (!InputManager::IsPointerOverUIForMobile(touch.position)) {
                    dragging_ = true;
                    lastPos_ = touch.position;
                    inertia = {0, 0, 0};
                    mousePosList_.clear();
                }
            } else if (dragging_ && touch.phase == engine::TouchPhase::Moved) {
                // Last point minus current point, so the camera moves against the finger and the
                // map appears to stick to it.
                const glm::vec3 delta = worldPoint(lastPos_) - worldPoint(touch.position);
                mousePosList_.push_back({{touch.position, 0}, now()});
                drag(delta);
                lastPos_ = touch.position;
            } else if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
                if (dragging_) {
                    const glm::vec3 previous = previousSample(touch.position);
                    // Inertia points the way the finger went, and `updatePosition` negates it. A
                    // movement of 0.4 world units within the window gives 0.4 * 4.5 = 1.8.
                    inertia = (worldPoint(touch.position) - worldPoint({previous.x, previous.y})) * inertiaScale;
                }
                lastPos_ = touch.position;
                dragging_ = false;
            }
        } else {
            const float wheel = input.scrollDelta().y;
            if (wheel > 0) zoomBy(-1);
            if (wheel < 0) zoomBy(1);
        }
        if (count >= 2) {
            // Ends the one-finger drag, so the finger left over after a pinch moves nothing until
            // a new touch begins.
            dragging_ = false;
            const engine::Touch& second = *input.touch(1);
            lastPos_ = second.position;
            // The first pinch frame only records the distance; otherwise the next move would be
            // measured against an earlier pinch.
            if (second.phase == engine::TouchPhase::Began) {
                previousPinch_ = glm::distance(input.touch(0)->position, second.position);
                inertia = {0, 0, 0};
            } else if (input.touch(0)->phase == engine::TouchPhase::Moved ||
                       second.phase == engine::TouchPhase::Moved) {
                const float distance = glm::distance(input.touch(0)->position, second.position);
                // Spreading the fingers gives a negative step, thus a smaller size and a closer
                // view.
                zoomBy(-(distance - previousPinch_) * paras._zoomSensitivityMul);
                previousPinch_ = distance;
            }
        }
    }
    if (follow_) {
        const glm::vec2 p = follow_->worldPosition();
        const glm::vec3 held = clamp({p.x, p.y, kPositionZ});
        placeTarget({held.x, held.y, kPositionZ});
    }
    const float delta = frameDelta();
    if (camera_ && paras._cameraSize != GetCameraNowSize()) {
        // Capped at 1 so that a long frame lands on the wanted size instead of passing it: at
        // speed 20, a frame of 0.016 s covers 0.32 of the gap, and one of 0.1 s all of it.
        const float t = std::min(1.0f, delta * paras._zoomSpeedMul);
        camera_->setOrthographicSize(GetCameraNowSize() + (paras._cameraSize - GetCameraNowSize()) * t);
    }
    updatePosition(delta);
    refreshWorldBox();
}

// The fling step uses the inertia from before this call's decay. Each call then takes off a
// fiftieth, so 1.8 becomes 1.764.
void CameraController2D::updatePosition(float delta) {
    if (inertia != glm::vec3(0, 0, 0)) {
        const glm::vec3 step{-inertia.x * delta, -inertia.y * delta, 0};
        if (std::abs(inertia.x) > kInertiaRest || std::abs(inertia.y) > kInertiaRest)
            inertia -= inertia / inertiaDamping;
        else
            inertia = {0, 0, 0};
        placeTarget(targetPosition() + step);
    }
    glm::vec3 target = targetPosition();
    if (!paras.freeBounds) target = clamp(target);
    const float t = std::min(1.0f, delta * paras._moveSpeedMul);
    // The offset is taken off before easing and added back after, so a changed offset is eased in
    // rather than jumped to.
    const glm::vec3 from = cameraPosition() - offset_;
    setCameraPosition(from + (target - from) * t + offset_);
}

void CameraController2D::refreshWorldBox() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) camera = camera_.get();
    if (!camera) return;
    const glm::vec2 low = camera->viewportToWorld({0, 0});
    const glm::vec2 high = camera->viewportToWorld({1, 1});
    screenWorldBox2D = {low.x, low.y, high.x, high.y};
}

}  // namespace Tavrel
