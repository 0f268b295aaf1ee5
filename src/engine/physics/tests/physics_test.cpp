// Picking in the world: which 2D colliders lie under a point, and what a camera's ray meets, nearest first.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

Node* at(const char* name, glm::vec2 world, float z = 0) {
    Node* n = Node::create(name);
    n->setWorldPosition(world);
    n->setLocalZ(z);
    return n;
}

std::vector<std::string> under(glm::vec2 world, std::uint32_t mask = kAllPhysicsLayers) {
    std::vector<std::string> names;
    for (Collider2D* c : physics2d::overlapPointAll(world, mask)) names.push_back(c->node()->name());
    return names;
}

TEST(Colliders2D, PointsFallOnBoxesCirclesAndHollowPolygonsOnly) {
    at("box", {0, 0})->addComponent<BoxCollider2D>()->size = {2, 2};
    auto* circle = at("circle", {3, 0})->addComponent<CircleCollider2D>();
    circle->radius = 1;
    circle->offset = {0.5f, 0};
    // An L: the notch at its upper right is outside.
    at("ell", {0, 3})->addComponent<PolygonCollider2D>()->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    Node* turned = at("turned", {10, 0});
    turned->setLocalEuler({0, 0, 90});
    turned->addComponent<BoxCollider2D>()->size = {4, 1};

    struct Case {
        glm::vec2 point;
        std::vector<std::string> names;
    } cases[] = {
        {{0.9f, -0.9f}, {"box"}}, {{1.1f, 0}, {}},          {{4.4f, 0}, {"circle"}},
        {{2.4f, 0}, {}},          {{0.5f, 4.5f}, {"ell"}},  {{1.5f, 4.5f}, {}},
        {{1.5f, 3.5f}, {"ell"}},  {{10, 1.8f}, {"turned"}}, {{11.8f, 0}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(under(c.point), c.names) << c.point.x << "," << c.point.y;
}

TEST(Colliders2D, OnlyEnabledCollidersOnActiveVisibleNodesOfTheAskedLayersTakePart) {
    Node* a = at("a", {0, 0});
    auto* box = a->addComponent<BoxCollider2D>();
    Node* b = at("b", {0, 0});
    b->addComponent<CircleCollider2D>();
    b->setLayer(8);
    EXPECT_EQ(under({0, 0}), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(under({0, 0}, 1u << 8), (std::vector<std::string>{"b"}));
    box->setEnabled(false);
    EXPECT_EQ(under({0, 0}), (std::vector<std::string>{"b"}));
    box->setEnabled(true);
    b->setActive(false);
    EXPECT_EQ(under({0, 0}), (std::vector<std::string>{"a"}));
    a->setLocalScale(0.0f);
    EXPECT_TRUE(under({0, 0}).empty()) << "a scale of 0 hides";
    a->destroyImmediate();
    EXPECT_TRUE(under({0, 0}).empty());
}

TEST(Colliders3D, ACameraRayMeetsBoxesAndSpheresNearestFirst) {
    screen::setSize(720, 1280);
    Node* camNode = at("camera", {0, 0}, -10);
    auto* camera = camNode->addComponent<Camera>();
    at("far", {0, 0}, 5)->addComponent<SphereCollider>()->radius = 1;
    at("near", {0, 0}, 0)->addComponent<BoxCollider>()->size = {2, 2, 2};
    at("aside", {5, 0}, 0)->addComponent<BoxCollider>()->size = {2, 2, 2};
    Node* deep = at("deep", {0, 0}, 0);
    deep->setLocalScale({1, 1, 4});
    deep->addComponent<SphereCollider>()->radius = 1;  // reaches from z -4 to 4

    const Ray ray = physics::screenPointToRay(*camera, camera->worldToScreen(glm::vec2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(ray.origin.z, -10);
    auto hits = physics::raycastAll(ray);
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.collider->node()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"deep", "near", "far"}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[1].distance, 9, 1e-4);
    EXPECT_NEAR(hits[1].point.x, 0.5f, 1e-4);
    EXPECT_NEAR(hits[2].point.z, 5 - std::sqrt(0.5f), 1e-4) << "the sphere's surface at (0.5, 0.5)";
    EXPECT_EQ(physics::raycastAll(ray, 8).size(), 1u) << "only what lies within the distance";

    const Ray aside = physics::screenPointToRay(*camera, camera->worldToScreen(glm::vec2{5, 0}));
    ASSERT_EQ(physics::raycastAll(aside).size(), 1u);
    EXPECT_EQ(physics::raycastAll({{0, 0, 10}, {0, 0, 1}}).size(), 0u) << "everything lies behind the ray";
}

TEST(Colliders3D, APlaneGivesTheDistanceToItsSurfaceInFrontOnly) {
    Plane floor{{0, 0, -1}, 2};  // z = 2
    auto t = floor.raycast({{1, 1, -10}, {0, 0, 1}});
    ASSERT_TRUE(t);
    EXPECT_FLOAT_EQ(*t, 12);
    EXPECT_FALSE(floor.raycast({{1, 1, 5}, {0, 0, 1}}));
    EXPECT_FALSE(floor.raycast({{1, 1, -10}, {1, 0, 0}}));
}

}  // namespace
