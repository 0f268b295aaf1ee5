// Shaped images and the circular progress.

#include <gtest/gtest.h>

#include "UITestKit.h"
#include "engine/render/Image.h"
#include "framework/ui/effects/ShapedImages.h"

using namespace Tavrel;
using namespace uitest;

namespace {

TEST(UICircleImage, DiscsRingsAndPartialTurns) {
    setUp();
    struct Case {
        bool fill;
        float percent;
        std::size_t vertices, triangles;
    };
    for (auto c :
         {Case{true, 1, 31, 30}, Case{false, 1, 60, 60}, Case{true, 0.5f, 16, 14}, Case{true, 0.99f, 30, 28}}) {
        engine::Node* n = engine::Node::create("c");
        n->setSizeDelta({100, 100});
        n->addComponent<engine::Image>();
        auto* circle = n->addComponent<UICircleImage>();
        circle->fill = c.fill;
        circle->fillPercent = c.percent;
        engine::Mesh mesh;
        circle->buildMesh(mesh);
        EXPECT_EQ(mesh.vertices.size(), c.vertices) << c.fill << " " << c.percent;
        EXPECT_EQ(mesh.indices.size() / 3, c.triangles) << c.fill << " " << c.percent;
    }
}

TEST(UICircleImage, RingHitsBetweenItsRims) {
    setUp();
    engine::Node* n = engine::Node::create("c");
    n->setSizeDelta({100, 100});
    n->addComponent<engine::Image>();
    auto* ring = n->addComponent<UICircleImage>();
    ring->fill = false;
    ring->thickness = 10;
    engine::Mesh mesh;
    ring->buildMesh(mesh);
    EXPECT_TRUE(ring->Contains({45, 0}));
    EXPECT_FALSE(ring->Contains({0, 0}));
    EXPECT_FALSE(ring->Contains({60, 0}));
}

TEST(CircularProgress, FillsRadiallyAndTurnsItsHead) {
    setUp();
    engine::Node* n = engine::Node::create("p");
    auto* image = n->addComponent<engine::Image>();
    auto* progress = n->addComponent<CircularProgress>();
    progress->SetColor(engine::Color{1, 0, 0, 1});
    auto* head = n->addComponent<CircularProgressRotationHeadExtension>();
    head->head = engine::Node::create("head", n);
    progress->extesion = head;
    progress->min = 0;
    progress->max = 1;
    progress->value = 0.25f;
    frames(1);
    EXPECT_EQ(image->fillMethod(), engine::FillMethod::Radial360);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(image->color().g, 0) << "the colour set before start is applied on start";
    EXPECT_FLOAT_EQ(head->head->localEuler().z, 90);
}

}  // namespace
