// Raw input: touch phases across frames, the mouse as touch 0, multi-touch, keys, wheel and typed text.
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace engine;

namespace {

// Gives a value that matches no phase when the finger is absent, so a comparison fails instead of
// reading through a null pointer.
TouchPhase phaseOf(const Input& in, int finger) {
    const Touch* t = in.findTouch(finger);
    return t ? t->phase : static_cast<TouchPhase>(-1);
}

}  // namespace

// Nothing here installs the World hook; each beginFrame() call stands for one frame. The Input
// object is shared between tests, so this one ends with the finger lifted.
TEST(Input, TouchGoesThroughItsPhasesOneFrameEach) {
    Input& in = Input::instance();
    in.mouseDown({10, 20});
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0)->fingerId, Input::kMouseFinger);
    EXPECT_EQ(in.touch(0)->phase, TouchPhase::Began);
    EXPECT_TRUE(in.pointerDown());
    EXPECT_EQ(in.pointerPosition(), glm::vec2(10, 20));

    in.beginFrame();
    EXPECT_EQ(in.touch(0)->phase, TouchPhase::Stationary);
    EXPECT_TRUE(in.pointerHeld());
    EXPECT_FALSE(in.pointerDown());

    in.mouseMove({15, 28});
    in.mouseMove({18, 30});
    // Both moves fall into one frame, so the delta runs from last frame's position: (18, 30) less
    // (10, 20).
    in.beginFrame();
    EXPECT_EQ(in.touch(0)->phase, TouchPhase::Moved);
    EXPECT_EQ(in.touch(0)->deltaPosition, glm::vec2(8, 10));

    in.mouseUp({18, 30});
    // The touch is still listed on the frame it ends, which is how its last phase can be seen; the
    // next frame drops it.
    in.beginFrame();
    EXPECT_EQ(in.touch(0)->phase, TouchPhase::Ended);
    EXPECT_TRUE(in.pointerUp());
    EXPECT_TRUE(in.touchEndedThisFrame());

    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_FALSE(in.pointerHeld());

    // Hover moves do not make a touch.
    in.mouseMove({50, 50});
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 0);
    // With no touch in the list, beginFrame() leaves the pointer where mouseMove() put it.
    EXPECT_EQ(in.pointerPosition(), glm::vec2(50, 50));
}

TEST(Input, PressAndReleaseInOneFrameAreSeenOnTwoFrames) {
    Input& in = Input::instance();
    in.fingerDown(3, {1, 1});
    in.fingerUp(3, {1, 1});
    in.fingerDown(3, {2, 2});
    // Takes only the first Down; the Up would be a second phase change for finger 3, so it and the
    // Down behind it wait.
    in.beginFrame();
    EXPECT_EQ(phaseOf(in, 3), TouchPhase::Began);
    in.beginFrame();
    EXPECT_EQ(phaseOf(in, 3), TouchPhase::Ended);
    // The ended finger is removed first, which lets the waiting Down start a new touch at its own
    // position.
    in.beginFrame();
    EXPECT_EQ(phaseOf(in, 3), TouchPhase::Began);
    EXPECT_EQ(in.findTouch(3)->position, glm::vec2(2, 2));
    in.fingerCancel(3);
    // The finger began a frame earlier, and that mark is cleared before events are read, so the
    // cancel applies at once.
    in.beginFrame();
    EXPECT_EQ(phaseOf(in, 3), TouchPhase::Canceled);
}

TEST(Input, MultiTouchSwitchKeysWheelAndText) {
    Input& in = Input::instance();
    in.fingerDown(1, {0, 0});
    in.fingerDown(2, {100, 0});
    // Two different fingers can both begin in one frame, since the limit on phase changes counts
    // per finger. A cancelled finger left from an earlier test is dropped here and does not add to
    // the count.
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 2);
    in.setMultiTouchEnabled(false);
    // Finger 2 is still down but no longer reported; finger 1 stays because it went down first.
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0)->fingerId, 1);

    in.pressKey(Key::Back);
    in.wheel({0, 2});
    in.typeText("你好");
    // Takes effect at once, unlike the key, wheel and text above, which wait for beginFrame().
    in.compose("ni");
    in.beginFrame();
    EXPECT_TRUE(in.backKeyDown());
    EXPECT_EQ(in.scrollDelta(), glm::vec2(0, 2));
    EXPECT_EQ(in.typedText(), "你好");
    EXPECT_EQ(in.compositionText(), "ni");
    // With nothing new fed, the frame replaces key, wheel and text with empty values, so none of
    // them repeats.
    in.beginFrame();
    EXPECT_FALSE(in.backKeyDown());
    EXPECT_EQ(in.scrollDelta(), glm::vec2(0, 0));
    EXPECT_EQ(in.typedText(), "");
}
