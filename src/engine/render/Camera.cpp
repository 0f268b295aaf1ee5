/*
 * Converts between world, viewport and screen points for an orthographic camera and keeps the list
 * of enabled cameras. The conversions build on one another: pixelRect gives the aspect for
 * viewSize, which scales the viewport conversions, and the screen conversions add the pixel
 * rectangle on top. Only the node's world position enters the maths, not its rotation or scale.
 * Enabling and disabling maintain the list that allByDepth sorts and main searches.
 */
#include "engine/render/Camera.h"

#include "engine/core/Factory.h"

#include <algorithm>

#include "engine/render/Screen.h"

namespace engine {

namespace {
const Registered<Component, Camera> kCameraKind{"Camera"};
}  // namespace

namespace {
// Holds plain pointers in the order of enabling, so a camera must be disabled before it is
// destroyed. Enabling one again moves it to the end, behind others of equal depth.
std::vector<Camera*>& registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::onEnable() { registry().push_back(this); }
void Camera::onDisable() { std::erase(registry(), this); }

// On a 720 x 1280 screen the viewport {0, 0.5, 1, 0.5} gives {0, 640, 720, 640}, the upper half.
Rect Camera::pixelRect() const {
    const glm::vec2 s = target_ ? glm::vec2(target_->width(), target_->height()) : screen::size();
    return {viewport_.x * s.x, viewport_.y * s.y, viewport_.width * s.x, viewport_.height * s.y};
}

Node* Camera::drawnRoot() const {
    if (auto* r = root_.get()) return r;
    return node() ? node()->root() : nullptr;
}

// The height is fixed by the orthographic size and the width follows the aspect: size 6.4 on 720 x
// 1280 pixels sees 7.2 x 12.8 units.
glm::vec2 Camera::viewSize() const {
    const Rect px = pixelRect();
    const float aspect = px.height > 0 ? px.width / px.height : 1;
    return {2 * orthographicSize_ * aspect, 2 * orthographicSize_};
}

glm::vec2 Camera::worldToViewport(glm::vec2 world) const {
    const glm::vec2 center = node() ? node()->worldPosition() : glm::vec2{0, 0};
    const glm::vec2 view = viewSize();
    // The camera's centre is viewport 0.5. With a view 7.2 wide, a point 1.8 to its right is at
    // 1.8 / 7.2 + 0.5 = 0.75.
    return (world - center) / view + glm::vec2{0.5f, 0.5f};
}

glm::vec2 Camera::viewportToWorld(glm::vec2 viewport) const {
    const glm::vec2 center = node() ? node()->worldPosition() : glm::vec2{0, 0};
    return center + (viewport - glm::vec2{0.5f, 0.5f}) * viewSize();
}

glm::vec2 Camera::worldToScreen(glm::vec2 world) const {
    const Rect px = pixelRect();
    return glm::vec2{px.x, px.y} + worldToViewport(world) * glm::vec2{px.width, px.height};
}

glm::vec2 Camera::screenToWorld(glm::vec2 screenPoint) const {
    const Rect px = pixelRect();
    // An empty pixel rectangle would mean dividing by zero, so every point maps to the camera's
    // centre.
    if (px.width <= 0 || px.height <= 0) return viewportToWorld({0.5f, 0.5f});
    return viewportToWorld((screenPoint - glm::vec2{px.x, px.y}) / glm::vec2{px.width, px.height});
}

glm::vec3 Camera::worldToScreen(glm::vec3 world) const {
    const glm::vec2 s = worldToScreen(glm::vec2{world.x, world.y});
    return {s.x, s.y, world.z};
}

glm::vec3 Camera::screenToWorld(glm::vec3 screenPoint) const {
    const glm::vec2 w = screenToWorld(glm::vec2{screenPoint.x, screenPoint.y});
    return {w.x, w.y, screenPoint.z};
}

std::vector<Camera*> Camera::allByDepth() {
    // Ties keep the order the cameras were enabled in.
    std::vector<std::pair<Camera*, std::size_t>> order;
    for (Camera* c : registry())
        if (c->isActiveAndEnabled()) order.emplace_back(c, order.size());
    // std::sort does not keep the order of equal elements, so the index stored with each camera
    // decides ties.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a.first->depth() != b.first->depth() ? a.first->depth() < b.first->depth() : a.second < b.second;
    });
    std::vector<Camera*> out;
    for (auto& [c, i] : order) out.push_back(c);
    return out;
}

std::vector<Camera*> Camera::screenCamerasByDepth() {
    auto all = allByDepth();
    std::erase_if(all, [](Camera* c) { return static_cast<bool>(c->targetTexture()); });
    return all;
}

Camera* Camera::main() {
    // A marked camera that is disabled is passed over but stays marked, and counts again once
    // enabled. The mark also holds for a camera with a target texture, which the fallbacks below
    // leave out.
    if (Camera* m = main_.get(); m && m->isActiveAndEnabled()) return m;
    auto all = screenCamerasByDepth();
    for (Camera* c : all)
        if (c->node()->tag() == "MainCamera") return c;
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
