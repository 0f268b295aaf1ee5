/*
 * Scrolls the campaign map camera by touch. Drags and flings do not move the camera directly: they
 * move an inactive target node, which is clamped so the view stays on the map plane, and the
 * camera root eases towards that node each frame. Touch positions become world positions through
 * the same view size that the map picture is filmed with. start has to find the camera, create the
 * target and measure the limits before the other methods give useful results.
 */
#include "Game/Campaign/DungeonNodeCamera.h"

#include <glm/common.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Game/Campaign/DungeonMap.h"
#include "engine/core/Clock.h"
#include "engine/core/Factory.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "framework/core/InputManager.h"

namespace {
const engine::Registered<engine::Component, DungeonNodeCamera> kRegistered{"DungeonNodeCamera"};

// The whole text must be a number: "1.5" succeeds, while "1.5x" and an empty text fail.
bool parseFloat(std::string_view text, float& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && ptr == text.data() + text.size();
}

bool isZero(glm::vec3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

engine::Rect worldBox(const engine::Node& node) {
    const auto corners = node.worldCorners();
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

bool DungeonNodeCamera::setLayoutAttribute(std::string_view name, std::string_view value) {
    if (name == "inertiaScale") return parseFloat(value, inertiaScale);
    if (name == "inertiaDamping") return parseFloat(value, inertiaDamping) && inertiaDamping != 0;
    if (name == "moveSpeedMul") return parseFloat(value, moveSpeedMul);
    if (name == "moveSensitivityMul") return parseFloat(value, _moveSensitivityMul);
    return false;
}

float DungeonNodeCamera::planeZ() const { return bg_transform ? bg_transform->worldZ() : 0; }

void DungeonNodeCamera::start() {
    // Comes first because adoptCamera sets the orthographic size that screenToWorld relies on
    // further down.
    if (auto map = node()->getComponentInParent<DungeonMap>()) map->adoptCamera();
    engine::Node* parent = node()->parent();
    if (parent) {
        if (engine::Node* found = parent->find("CameraCtrl/Camera"))
            if (auto camera = found->getComponent<engine::Camera>())
                _camera = engine::Ref<engine::Camera>(camera.get());
        if (!bg_transform)
            if (engine::Node* plane = parent->find("map_plane")) bg_transform = engine::Ref<engine::Node>(plane);
    }
    _camera_root = engine::Ref<engine::Node>(node());
    cam_transform = engine::Ref<engine::Node>(node());
    // Created beside the camera node when there is a parent, so that moving the camera does not
    // drag its own target along.
    engine::Node* target = engine::Node::create("DragTarget", parent ? parent : node());
    target->setActive(false);
    target->setLocalZ(planeZ());
    dragObject = engine::Ref<engine::Node>(target);
    offset = inertia = glm::vec3(0);
    last_pos = last_down_pos = glm::vec2(0);
    enabledCtrl = true;

    // Puts the camera on the target at once. GetViewportTopBottomPos below measures the view's
    // edges relative to the target, so the two must coincide by then.
    FocusPosition(glm::vec3(0), true);
    if (bg_transform) {
        const engine::Rect plane = worldBox(*bg_transform);
        top_limit_y = plane.yMax();
        bottom_limit_y = plane.y;
    }
    GetViewportTopBottomPos();
}

// Stores how far the view reaches above and below the target, for clamp to use. With the camera on
// the target and a half height of 640, both offsets are 640. A view that does not fit the plane is
// logged, and the offsets are stored all the same.
void DungeonNodeCamera::GetViewportTopBottomPos() {
    const glm::vec3 target = targetPosition();
    glm::vec3 top = screenToWorld({engine::screen::width() * 0.5f, static_cast<float>(engine::screen::height())});
    glm::vec3 bottom = screenToWorld({engine::screen::width() * 0.5f, 0});
    const engine::Rect plane = bg_transform ? worldBox(*bg_transform) : engine::Rect{};
    if (!plane.contains({top.x, top.y}) || !plane.contains({bottom.x, bottom.y})) engine::log::error("{}", kPlaneError);
    top_offset_y = top.y - target.y;
    bottom_offset_y = target.y - bottom.y;
}

// Stretches the picture's view over the whole screen: the screen centre maps to the camera's
// position, and the right edge to half_width further right. Without a camera or a screen size, the
// screen coordinates are returned unchanged.
glm::vec3 DungeonNodeCamera::screenToWorld(glm::vec2 screen) const {
    const engine::Camera* camera = _camera.get();
    if (!camera || engine::screen::width() <= 0 || engine::screen::height() <= 0) return {screen, planeZ()};
    const auto& picture = *DungeonMap::getRenderMaterial()->texture;
    const float half_height = camera->orthographicSize();
    const float half_width = half_height * static_cast<float>(picture.width()) / static_cast<float>(picture.height());
    const glm::vec2 fraction = screen / engine::screen::size();
    const glm::vec2 at = camera->node()->worldPosition();
    return {at.x + (fraction.x - 0.5f) * 2 * half_width, at.y + (fraction.y - 0.5f) * 2 * half_height, planeZ()};
}

// Fixes x at 0, so the map scrolls vertically. With a plane from -1000 to 1000 and both offsets
// 640, y may run from -360 to 360, and a request for 500 gives 360.
glm::vec3 DungeonNodeCamera::clamp(glm::vec3 position) const {
    const float low = bottom_limit_y + bottom_offset_y;
    const float high = top_limit_y - top_offset_y;
    // A plane shorter than the view pins the camera at its lower bound.
    return {0, std::max(low, std::min(position.y, high)), position.z};
}

glm::vec3 DungeonNodeCamera::targetPosition() const {
    if (!dragObject) return glm::vec3(0);
    const glm::vec2 at = dragObject->worldPosition();
    return {at.x, at.y, dragObject->worldZ()};
}

// Moves the target in x and y and ignores the given z; the depth was set once in start.
void DungeonNodeCamera::setTarget(glm::vec3 position) {
    if (!dragObject) return;
    dragObject->setWorldPosition({position.x, position.y});
}

// Drops the followed node and any remaining fling, which would otherwise carry the target away
// again. Unless immediately is set, just the target jumps and UpdateCameraPositionLerp brings the
// camera after it.
void DungeonNodeCamera::FocusPosition(glm::vec3 position, bool immediately) {
    followTransform = {};
    inertia = glm::vec3(0);
    const glm::vec3 held = clamp(position);
    setTarget({held.x, held.y, planeZ()});
    if (immediately && _camera_root) {
        _camera_root->setWorldPosition(glm::vec2(held.x, held.y) + glm::vec2(offset));
        _camera_root->setLocalZ(camear_z + offset.z);
    }
}

void DungeonNodeCamera::FocusPosition(float y, bool immediately) {
    glm::vec3 at = targetPosition();
    at.y = y;
    FocusPosition(at, immediately);
}

void DungeonNodeCamera::ClampBoundsForDragObj() { setTarget(clamp(targetPosition())); }

void DungeonNodeCamera::UpdateDragObjPos(glm::vec2 screen_pos) {
    // Previous minus current, so the map follows the finger: a finger moving up moves the target
    // down. last_pos must still hold the previous position here.
    const glm::vec3 step = (screenToWorld(last_pos) - screenToWorld(screen_pos)) * _moveSensitivityMul;
    setTarget(targetPosition() + glm::vec3(step.x, step.y, 0));
    ClampBoundsForDragObj();
}

// Samples are stored oldest first, so this finds the earliest one inside the fling window. If the
// window were 0.1 s, then at time 2.00 samples from 1.50, 1.95 and 1.98 would give the one from
// 1.95. If all are too old, the finger had paused, and the newest sample yields little or no
// fling.
glm::vec2 DungeonNodeCamera::GetPrevMousePos(glm::vec2 current) const {
    if (mousePosList.empty()) return current;
    const float since = static_cast<float>(engine::Clock::instance().realtimeSinceStartup()) - kFlingWindow;
    for (const auto& entry : mousePosList)
        if (entry.time >= since) return entry.pos;
    return mousePosList.back().pos;
}

void DungeonNodeCamera::setInertiaFrom(glm::vec2 screen_pos) {
    // Points along the finger's movement, opposite to the drag step; UpdateInertia negates it when
    // moving the target.
    inertia = (screenToWorld(screen_pos) - screenToWorld(GetPrevMousePos(screen_pos))) * inertiaScale;
    inertia.z = 0;
}

void DungeonNodeCamera::handleTouches() {
    namespace input = Tavrel::InputManager;
    const glm::vec2 pos = input::getScreenPosition();
    if (enabledCtrl && input::getTouchCount() == 1) {
        // A touch that begins over the UI does not start a drag, and its later moves are ignored
        // because is_dragging stays false.
        if (input::getTouchDown() && !is_dragging && !input::IsPointerOverUI()) {
            is_dragging = true;
            last_pos = last_down_pos = pos;
            inertia = glm::vec3(0);
            mousePosList.clear();
        } else if (input::getTouchMoved() && is_dragging) {
            mousePosList.push_back(
                {glm::vec3(pos, 0), static_cast<float>(engine::Clock::instance().realtimeSinceStartup())});
            UpdateDragObjPos(pos);
            last_pos = pos;
        } else if (input::getTouchUp()) {
            last_pos = pos;
            if (is_dragging) setInertiaFrom(pos);
            is_dragging = false;
        }
    }
    // Ends a drag whose release the block above did not handle, for instance because control was
    // disabled or the touch count was no longer one. An inertia that is already set is kept.
    if (is_dragging && engine::Input::instance().touchEndedThisFrame()) {
        if (isZero(inertia)) setInertiaFrom(last_pos);
        is_dragging = false;
        if (input::getTouchCount() == 1) last_pos = pos;
    }
    const auto& touches = engine::Input::instance().touches();
    if (!touches.empty() && touches[0].phase == engine::TouchPhase::Began) _oldTouch1 = touches[0];
    // A second finger cancels both drag and fling; dragging resumes with a new single touch-down.
    if (touches.size() >= 2 && touches[1].phase == engine::TouchPhase::Began) {
        _oldTouch1 = touches[0];
        _oldTouch2 = touches[1];
        inertia = glm::vec3(0);
        is_dragging = false;
    }
}

void DungeonNodeCamera::UpdateInertia() {
    if (isZero(inertia)) return;
    if (std::abs(inertia.x) > kInertiaRest || std::abs(inertia.y) > kInertiaRest) {
        const glm::vec3 step = -inertia * static_cast<float>(engine::Clock::instance().deltaTime());
        // Each call removes a fixed share, after the step was taken from the undamped value. With
        // inertia 300, damping 10 and a 0.02 s frame, the target moves by -6 and 270 remains.
        inertia -= inertia / inertiaDamping;
        setTarget(targetPosition() + glm::vec3(step.x, step.y, 0));
        ClampBoundsForDragObj();
    } else {
        // Such decay approaches zero without promptly reaching it, so small remainders are cut to
        // exactly zero, which isZero tests for.
        inertia = glm::vec3(0);
    }
}

void DungeonNodeCamera::UpdateCameraPositionLerp() {
    if (!_camera_root) return;
    const glm::vec3 target = targetPosition();
    const glm::vec2 from = _camera_root->worldPosition() - glm::vec2(offset);
    // Capped at 1 so that a long frame lands on the target instead of overshooting. With speed 5,
    // a 0.02 s frame closes a tenth of the gap, while a 0.5 s frame would give 2.5 and is cut to
    // 1.
    const float t = std::min(1.0f, static_cast<float>(engine::Clock::instance().deltaTime()) * moveSpeedMul);
    const glm::vec2 to = glm::mix(from, glm::vec2(target.x, target.y), t);
    _camera_root->setWorldPosition(to + glm::vec2(offset));
    _camera_root->setLocalZ(camear_z + offset.z);
}

// Touches and inertia move the target before the camera eases, so the camera heads for this
// frame's target. Nothing happens until start has set cam_transform.
void DungeonNodeCamera::update() {
    if (!cam_transform) return;
    handleTouches();
    UpdateInertia();
    UpdateCameraPositionLerp();
}
