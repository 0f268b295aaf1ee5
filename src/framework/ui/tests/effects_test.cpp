// Shaped images and the circular progress.

#include <gtest/gtest.h>

#include "UITestKit.h"
#include "engine/render/Image.h"
#include "framework/ui/effects/ShapedImages.h"

using namespace Tavrel;
using namespace uitest;

namespace {

// The expected counts fit a circle of 30 rim points. A full disc has one centre plus 30 points and
// 30 triangles, while a full ring has two points per step and two triangles between neighbours, so
// 60 and 60. A partial disc is open, with one triangle fewer than its rim points: at 0.5 there are
// 15 points, so 16 vertices and 14 triangles. At 0.99 the 29.7 points are cut to 29, which gives
// 30 and 28.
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

// A 100 by 100 node gives an outer radius of 50, and a thickness of 10 leaves a hole of radius 40.
// So x = 45 lies in the band, the centre falls in the hole and x = 60 is outside.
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
    // A quarter of the range from min to max fills 0.25 of the circle and turns the head by 0.25 *
    // 360 = 90 degrees.
    progress->value = 0.25f;
    frames(1);
    EXPECT_EQ(image->fillMethod(), engine::FillMethod::Radial360);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(image->color().g, 0) << "the colour set before start is applied on start";
    EXPECT_FLOAT_EQ(head->head->localEuler().z, 90);
}

}  // namespace

#include "engine/render/Texture.h"
#include "framework/ui/effects/SpriteAnimation.h"

namespace {

// Texture i is 4 + i wide, so the native size of a shown sprite reveals its index. Each call makes
// new textures and sprites, so tests compare against the list they stored, not against a second
// call.
std::vector<engine::Shared<engine::Sprite>> sprites(int n) {
    std::vector<engine::Shared<engine::Sprite>> out;
    for (int i = 0; i < n; ++i)
        out.push_back(engine::Sprite::whole(engine::Shared<engine::Texture>::make(4 + i, 4, "t" + std::to_string(i))));
    return out;
}

TEST(SpriteSwapper, SwapsValidNewIndicesOnly) {
    setUp();
    engine::Node* n = engine::Node::create("s");
    auto* image = n->addComponent<engine::Image>();
    auto* swapper = n->addComponent<SpriteSwapper>();
    swapper->_sprites = sprites(2);
    int told = 0;
    swapper->on_index_changed = [&](int, const engine::Shared<engine::Sprite>&) { ++told; };
    swapper->Swap(0, false);
    EXPECT_EQ(told, 0) << "already the one shown";
    swapper->Swap(1, false);
    EXPECT_EQ(image->sprite(), swapper->_sprites[1]);
    EXPECT_EQ(n->sizeDelta().x, 5) << "native size";
    int errors = engine::log::errorCount();
    // With two sprites the valid indices are 0 and 1. Index 2 and index -1 each log one error and
    // leave the callback uncalled, so told stays at 1.
    swapper->Swap(2, false);
    swapper->Swap(-1, true);
    EXPECT_EQ(engine::log::errorCount(), errors + 2);
    EXPECT_EQ(told, 1);
}

TEST(FrameImageAnim, OneFramePerStepAndStopsAtTheEndWithoutLoop) {
    setUp();
    engine::Node* n = engine::Node::create("f");
    auto* image = n->addComponent<engine::Image>();
    auto* anim = n->addComponent<FrameImageAnim>();
    anim->frame_list = sprites(3);
    anim->fps = 30;
    anim->isLoop = false;
    int ends = 0;
    anim->OnPlayEnd = [&](FrameImageAnim*) { ++ends; };
    // The test clock advances 1/60 s per frame, so two frames make one step at 30 fps.
    frames(2);
    EXPECT_EQ(image->sprite(), anim->frame_list[1]) << "frame 1 shows first";
    // Twelve frames in all are 0.2 s, twice what three pictures need at 30 fps, so a second end
    // call or a restart would show up here.
    frames(10);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(anim->isPlaying);
    EXPECT_EQ(image->sprite(), anim->frame_list[2]);
}

}  // namespace

#include "engine/render/Canvas.h"
#include "framework/ui/effects/SpriteRenderer.h"

namespace {

struct SpriteScene {
    SpriteRenderer* renderer;
    SpriteFrameAnim* anim;
};

// The renderer sits under a canvas because the animation advances only while its renderer is
// drawn. The animation is given its renderer with watch before Play starts it.
SpriteScene spriteScene(int frameCount, bool loop) {
    engine::Node* canvas = uitest::canvasRoot();
    engine::Node* n = engine::Node::create("flip", canvas);
    auto* renderer = n->addComponent<SpriteRenderer>();
    auto* anim = n->addComponent<SpriteFrameAnim>();
    anim->spriteList = sprites(frameCount);
    anim->watch(renderer);
    anim->Play(true, loop);
    return {renderer, anim};
}

TEST(SpriteFrameAnim, ALongFrameCatchesUpAndKeepsTheRemainderAndALoopRestartsAtZero) {
    setUp();
    SpriteScene s = spriteScene(5, true);
    EXPECT_TRUE(s.anim->inCamera);
    // Each frame now lasts 0.11 s. At 30 fps that is 3.3 steps, so the first update moves to frame
    // 3 and keeps about 0.01 s. The second has 0.12 s to spend, again three steps, which would
    // reach index 6 of 5 and wrap to 1, yet the loop restarts at 0.
    engine::Clock::instance().useSteps(0.11, 1.7e9);
    frames(1);
    EXPECT_EQ(s.anim->frame, 3);
    EXPECT_EQ(s.renderer->sprite(), s.anim->spriteList[3]);
    EXPECT_NEAR(s.anim->animationDeltaTime, 0.11 - 3.0 / 30, 1e-4);
    frames(1);
    EXPECT_EQ(s.anim->frame, 0) << "passing the end returns to frame 0, not the wrapped index";
}

TEST(SpriteFrameAnim, RunsOnlyWhileDrawnAndAnEndKillHidesTheRenderer) {
    setUp();
    SpriteScene s = spriteScene(3, false);
    s.anim->SetVisible(false);
    EXPECT_FALSE(s.anim->inCamera);
    // Ten frames are five steps at 30 fps, enough to finish three pictures if hiding did not hold
    // the animation.
    frames(10);
    EXPECT_EQ(s.anim->frame, 0) << "a hidden renderer does not animate";

    int ends = 0;
    s.anim->SetEndCallback([&] { ++ends; });
    s.anim->SetEndKill(true);
    // There is no SetVisible(true) after the hiding above, yet the animation runs to its end from
    // here, so Play alone has to get a hidden one going again.
    s.anim->Play(true, false);
    EXPECT_TRUE(s.anim->IsPlaying());
    frames(8);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(s.anim->frame, 2) << "stays on its last frame";
    EXPECT_FALSE(s.anim->IsPlaying());
}

TEST(SpriteSwapper, SwapsOnASpriteRendererAndIgnoresSwapsWithoutTarget) {
    setUp();
    engine::Node* canvas = uitest::canvasRoot();
    engine::Node* n = engine::Node::create("sr", canvas);
    auto* renderer = n->addComponent<SpriteRenderer>();
    auto* swapper = n->addComponent<SpriteSwapper>();
    swapper->setSwapType(SwapType::Sprite);
    EXPECT_TRUE(swapper->is_sr());
    swapper->_sprites = sprites(2);
    swapper->Swap(1, false);
    EXPECT_EQ(renderer->sprite(), swapper->_sprites[1]);

    // The count is read before the component exists, so it covers an error logged while the
    // component is added as well as one logged by the change of type.
    int errors = engine::log::errorCount();
    auto* lonely = engine::Node::create("lonely")->addComponent<SpriteSwapper>();
    lonely->setSwapType(SwapType::Sprite);
    EXPECT_EQ(engine::log::errorCount(), errors + 2) << "one for each kind looked up";
    lonely->_sprites = sprites(2);
    int told = 0;
    lonely->on_index_changed = [&](int, const engine::Shared<engine::Sprite>&) { ++told; };
    // Index 1 is valid for this list, so the missing target is what keeps the callback from being
    // called.
    lonely->Swap(1, false);
    EXPECT_EQ(told, 0);
}

}  // namespace
