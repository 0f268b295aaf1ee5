/*
 * Drives the 2D camera controller through focus, fling, pinch and drag with a stepped clock and
 * simulated fingers. A case changes the controller or the input, runs frames, then reads the
 * target node, which takes the new position or limit, and the camera, which can follow over
 * several frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "framework/core/CameraController2D.h"

using namespace Tavrel;

namespace {

class CameraTest : public ::testing::Test {
  protected:
    // Fixed steps of 0.1 seconds make the easing the same in each run.
    void SetUp() override {
        engine::Clock::instance().useSteps(0.1, 1'800'000'000);
        camera = engine::Node::create("Camera")->addComponent<engine::Camera>();
        // A map of 40 x 40 world units; size 5 sees 10 units high.
        controller.Init(camera, -20, 20, -20, 20, 5, 3, 6, 1, 4.6f, 20, 20);
    }
    // The clock and the input advance first, since `Update` works from this frame's time and
    // touches.
    void frame() {
        engine::Clock::instance().beginFrame();
        engine::Input::instance().beginFrame();
        controller.Update();
    }
    engine::Camera* camera = nullptr;
    CameraController2D controller;
};

}  // namespace

TEST_F(CameraTest, FocusClampsUnlessFreeAndTheCameraFollows) {
    // The orthographic size is half the visible height, so half the width is 5 times the aspect
    // ratio. The centre can go up to 20 - 5 = 15 before the view passes the map's edge.
    const float halfWidth = 5 * engine::screen::size().x / engine::screen::size().y;
    controller.FocusPosition(glm::vec3(100, 100, 0), true, false);
    EXPECT_FLOAT_EQ(controller.targetTransform()->worldPosition().x, 20 - halfWidth);
    EXPECT_FLOAT_EQ(controller.targetTransform()->worldPosition().y, 15);
    EXPECT_FLOAT_EQ(controller.targetTransform()->localZ(), -50);
    // The camera is there without a frame having run: `true` moves it at once.
    EXPECT_FLOAT_EQ(controller.GetCameraPosition().y, 15);

    controller.FocusPosition(glm::vec3(100, 100, 0), true, true);
    EXPECT_FLOAT_EQ(controller.targetTransform()->worldPosition().y, 100) << "free of the bounds";

    engine::Node* hero = engine::Node::create("Hero");
    hero->setWorldPosition({2, 3});
    controller.FocusPosition(hero, false);
    // With `false` the camera eases towards the hero and arrives within three frames.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_NEAR(controller.GetCameraPosition().x, 2, 1e-4);
    EXPECT_NEAR(controller.GetCameraPosition().y, 3, 1e-4);

    controller.SetCameraZoom(4, false);
    controller.ResumeFocus(true);  // following: only the zoom is restored
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 4);
    EXPECT_FLOAT_EQ(controller.targetTransform()->worldPosition().x, 2);
}

TEST_F(CameraTest, FlingCoastsAndStops) {
    controller.inertia = {0.6f, 0, 0};
    frame();
    EXPECT_NE(controller.inertia.x, 0) << "above the rest speed it only slows";
    // One frame takes a fiftieth of the speed: 0.6 becomes 0.588.
    EXPECT_FLOAT_EQ(controller.inertia.x, 0.6f - 0.6f / 50);
    controller.inertia = {0.5f, 0.5f, 0};
    frame();
    // At 0.5 the fling ends in one frame, on both axes, instead of slowing further.
    EXPECT_EQ(controller.inertia, glm::vec3(0, 0, 0));
}

TEST_F(CameraTest, PinchZoomIsClampedAndNeedsZoomSupport) {
    engine::Input& input = engine::Input::instance();
    input.setMultiTouchEnabled(true);
    input.fingerDown(1, {100, 100});
    input.fingerDown(2, {200, 100});
    // Lets the controller see the starting distance of 100 pixels before the finger moves.
    frame();
    input.fingerMove(2, {210, 100});  // 10 pixels outward: 46 smaller, held at the minimum
    frame();
    EXPECT_FLOAT_EQ(controller.paras._cameraSize, 3);
    // `_cameraSize` is the goal and is reached at once; the camera itself eases to it.
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_NEAR(camera->orthographicSize(), 3, 1e-3);

    CameraController2D fixed;
    // A minimum size of 0 turns zooming off, so the pinch below leaves the size at 5.
    fixed.Init(camera, -20, 20, -20, 20, 5, 0, 6, 1, 4.6f, 20, 20);
    EXPECT_FALSE(fixed.paras._supportZoom);
    input.fingerMove(2, {300, 100});
    engine::Input::instance().beginFrame();
    fixed.Update();
    EXPECT_FLOAT_EQ(fixed.paras._cameraSize, 5);
}

TEST_F(CameraTest, DragMovesTheTargetAgainstTheFinger) {
    engine::Input& input = engine::Input::instance();
    // Screen points come from the camera, so the case holds for any screen size.
    const glm::vec2 start = camera->worldToScreen(glm::vec2(0, 0));
    input.fingerDown(1, start);
    frame();
    ASSERT_TRUE(controller.dragging());
    const glm::vec2 oneUnitRight = camera->worldToScreen(glm::vec2(1, 0));
    input.fingerMove(1, oneUnitRight);
    frame();
    // A finger moved one unit right takes the target one unit left, so the map stays under the
    // finger.
    EXPECT_NEAR(controller.targetTransform()->worldPosition().x, -1, 0.05);
    input.fingerUp(1, oneUnitRight);
    frame();
    EXPECT_FALSE(controller.dragging());
}
