#pragma once
// Shapes for picking things in the world under a pointer, kept apart from the UI's own hit tests.
//
// 2D colliders lie in their node's own space and answer whether a world point falls on them;
// physics2d::overlapPointAll gives every one under a point. 3D colliders add depth: their z runs along the
// node's world depth, scaled by its z scale; physics::raycastAll gives every one a ray meets, nearest first.
// Only enabled colliders on active nodes take part, and only on the layers asked for.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace engine {

class Camera;

inline constexpr std::uint32_t kAllPhysicsLayers = 0xffffffffu;

class Collider2D : public Component {
  public:
    glm::vec2 offset{0, 0};  // the shape's centre in the node's space
    virtual bool overlapPoint(glm::vec2 world) const = 0;

  protected:
    void onEnable() override;
    void onDisable() override;
};

// A rectangle of size around the offset.
class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
  public:
    glm::vec2 size{100, 100};
    bool overlapPoint(glm::vec2 world) const override;
};

// A circle of radius around the offset (an ellipse when the node is scaled unevenly).
class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
  public:
    float radius = 50;
    bool overlapPoint(glm::vec2 world) const override;
};

// Any simple polygon (convex or not), its points in the node's space, shifted by the offset.
class PolygonCollider2D : public Cloneable<PolygonCollider2D, Collider2D> {
  public:
    std::vector<glm::vec2> points;
    bool overlapPoint(glm::vec2 world) const override;
};

namespace physics2d {
// Every collider under the world point, in the order they were enabled.
std::vector<Collider2D*> overlapPointAll(glm::vec2 world, std::uint32_t layerMask = kAllPhysicsLayers);
// Even-odd test of a point against a polygon's outline.
bool insidePolygon(const std::vector<glm::vec2>& polygon, glm::vec2 point);
}  // namespace physics2d

struct Ray {
    glm::vec3 origin{0, 0, 0};
    glm::vec3 direction{0, 0, 1};
    glm::vec3 at(float distance) const { return origin + direction * distance; }
};

struct RaycastHit;

class Collider : public Component {
  public:
    glm::vec3 center{0, 0, 0};  // in the node's space
    // The distance along the ray (in units of its direction) at which it enters the shape, if it does.
    virtual std::optional<float> raycast(const Ray& ray) const = 0;

  protected:
    void onEnable() override;
    void onDisable() override;
    // The ray in the node's own space; distances along it stay the same.
    Ray toLocal(const Ray& ray) const;
};

class BoxCollider : public Cloneable<BoxCollider, Collider> {
  public:
    glm::vec3 size{100, 100, 100};
    std::optional<float> raycast(const Ray& ray) const override;
};

class SphereCollider : public Cloneable<SphereCollider, Collider> {
  public:
    float radius = 50;
    std::optional<float> raycast(const Ray& ray) const override;
};

struct RaycastHit {
    Collider* collider = nullptr;
    float distance = 0;
    glm::vec3 point{0, 0, 0};
};

// A flat surface: the points p with dot(normal, p) + distance == 0.
struct Plane {
    glm::vec3 normal{0, 0, -1};
    float distance = 0;
    std::optional<float> raycast(const Ray& ray) const;
};

namespace physics {
// Every collider the ray meets within maxDistance, nearest first.
std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                   std::uint32_t layerMask = kAllPhysicsLayers);
// The ray an orthographic camera casts through a screen point: from the camera's depth, looking along +z.
Ray screenPointToRay(const Camera& camera, glm::vec2 screenPoint);
}  // namespace physics

}  // namespace engine
