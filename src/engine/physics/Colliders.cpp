#include "engine/physics/Colliders.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/Factory.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
const Registered<Component, BoxCollider2D> kBox2D{"BoxCollider2D"};
const Registered<Component, CircleCollider2D> kCircle2D{"CircleCollider2D"};
const Registered<Component, PolygonCollider2D> kPolygon2D{"PolygonCollider2D"};
const Registered<Component, BoxCollider> kBox{"BoxCollider"};
const Registered<Component, SphereCollider> kSphere{"SphereCollider"};

template <class T>
std::vector<T*>& registered() {
    static std::vector<T*> colliders;
    return colliders;
}

bool takesPart(const Component& c, std::uint32_t layerMask) {
    const Node* n = c.node();
    const int layer = n->layer();
    return c.isActiveAndEnabled() && !c.destroying() && n->visibleByScale() && layer >= 0 && layer < 32 &&
           ((layerMask >> layer) & 1u);
}
}  // namespace

void Collider2D::onEnable() { registered<Collider2D>().push_back(this); }
void Collider2D::onDisable() { std::erase(registered<Collider2D>(), this); }

bool BoxCollider2D::overlapPoint(glm::vec2 world) const {
    const glm::vec2 d = glm::abs(node()->toLocal(world) - offset);
    return d.x <= size.x / 2 && d.y <= size.y / 2;
}

bool CircleCollider2D::overlapPoint(glm::vec2 world) const {
    const glm::vec2 d = node()->toLocal(world) - offset;
    return d.x * d.x + d.y * d.y <= radius * radius;
}

bool PolygonCollider2D::overlapPoint(glm::vec2 world) const {
    return physics2d::insidePolygon(points, node()->toLocal(world) - offset);
}

bool physics2d::insidePolygon(const std::vector<glm::vec2>& polygon, glm::vec2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const glm::vec2 a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

std::vector<Collider2D*> physics2d::overlapPointAll(glm::vec2 world, std::uint32_t layerMask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : registered<Collider2D>())
        if (takesPart(*c, layerMask) && c->overlapPoint(world)) out.push_back(c);
    return out;
}

void Collider::onEnable() { registered<Collider>().push_back(this); }
void Collider::onDisable() { std::erase(registered<Collider>(), this); }

Ray Collider::toLocal(const Ray& ray) const {
    const Node& n = *node();
    const float depthScale = n.localScale().z;
    const glm::vec2 origin = n.toLocal({ray.origin.x, ray.origin.y});
    const glm::vec2 ahead =
        n.toLocal(glm::vec2{ray.origin.x, ray.origin.y} + glm::vec2{ray.direction.x, ray.direction.y});
    return {{origin, (ray.origin.z - n.worldZ()) / depthScale}, {ahead - origin, ray.direction.z / depthScale}};
}

std::optional<float> BoxCollider::raycast(const Ray& world) const {
    if (node()->localScale().z == 0) return std::nullopt;
    const Ray ray = toLocal(world);
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float low = center[axis] - size[axis] / 2, high = center[axis] + size[axis] / 2;
        if (ray.direction[axis] == 0) {
            if (ray.origin[axis] < low || ray.origin[axis] > high) return std::nullopt;
            continue;
        }
        float t0 = (low - ray.origin[axis]) / ray.direction[axis];
        float t1 = (high - ray.origin[axis]) / ray.direction[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    if (enter > leave || leave < 0) return std::nullopt;
    return std::max(enter, 0.0f);
}

std::optional<float> SphereCollider::raycast(const Ray& world) const {
    if (node()->localScale().z == 0) return std::nullopt;
    const Ray ray = toLocal(world);
    const glm::vec3 m = ray.origin - center;
    const float a = glm::dot(ray.direction, ray.direction);
    const float b = glm::dot(m, ray.direction);
    const float c = glm::dot(m, m) - radius * radius;
    if (a == 0) return std::nullopt;
    const float disc = b * b - a * c;
    if (disc < 0) return std::nullopt;
    const float root = std::sqrt(disc);
    const float t0 = (-b - root) / a, t1 = (-b + root) / a;
    if (t1 < 0) return std::nullopt;
    return std::max(t0, 0.0f);
}

std::optional<float> Plane::raycast(const Ray& ray) const {
    const float along = glm::dot(normal, ray.direction);
    if (along == 0) return std::nullopt;
    const float t = -(glm::dot(normal, ray.origin) + distance) / along;
    if (t < 0) return std::nullopt;
    return t;
}

std::vector<RaycastHit> physics::raycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    for (Collider* c : registered<Collider>()) {
        if (!takesPart(*c, layerMask)) continue;
        if (auto t = c->raycast(ray); t && *t <= maxDistance) hits.push_back({c, *t, ray.at(*t)});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return hits;
}

Ray physics::screenPointToRay(const Camera& camera, glm::vec2 screenPoint) {
    const glm::vec2 world = camera.screenToWorld(screenPoint);
    return {{world, camera.node() ? camera.node()->worldZ() : 0.0f}, {0, 0, 1}};
}

}  // namespace engine
