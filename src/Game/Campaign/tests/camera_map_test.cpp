// The campaign map: what its camera films into the shared picture, and how one finger moves that camera.

#include <gtest/gtest.h>

#include "Game/Campaign/DungeonMap.h"
#include "Game/Campaign/DungeonNodeCamera.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace {

constexpr float kPlaneWidth = 720;
// Twice the height of the view, which leaves the camera's centre free between -640 and 640: half
// the plane, 1280, less half the view, 640.
constexpr float kPlaneHeight = 2560;
constexpr float kViewHalf = 640;  // the map's default view: half a plane, one screen of design units
const engine::Color kPlane = engine::Color::rgba8(200, 0, 0);
const engine::Color kMarker = engine::Color::rgba8(0, 0, 200);

class CampaignMap : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each frame lasts exactly 1/60 second, so easing and flings depend on the number of
        // frames and not on the machine. The fling window of 0.1 seconds spans about six of them.
        engine::Clock::instance().useSteps(1.0 / 60, 1.8e9);
        // The finger positions in these tests are fractions of this size; another size would
        // change every distance dragged.
        engine::screen::setSize(720, 1280);
        engine::Input::instance().install();
    }

    // The map scene as its asset lays it out: the plane, one marker at its centre, the camera rig.
    void build(float plane_height = kPlaneHeight) {
        root = engine::Node::create("DungeonMap");
        plane = image("map_plane", {kPlaneWidth, plane_height}, {0, 0}, kPlane);
        // Overlaps the plane and comes after it among the root's children; the pixel checks count
        // on seeing it on top.
        image("marker", {100, 100}, {0, 0}, kMarker);
        engine::Node* rig = engine::Node::create("CameraCtrl", root);
        engine::Node::create("Camera", rig)->addComponent<engine::Camera>();
        map = root->addComponent<DungeonMap>();
        control = rig->addComponent<DungeonNodeCamera>();
        // The field starts at 0, and with that a release does not fling; the drag test sets 0
        // again for that case.
        control->inertiaScale = 4.5f;
        // The tests read the camera, its limits and the picture straight after build(), so one
        // frame has to run first.
        frame();
    }
    engine::Node* image(const char* name, glm::vec2 size, glm::vec2 pos, engine::Color color) {
        engine::Node* node = engine::Node::create(name, root);
        node->setSizeDelta(size);
        node->setAnchoredPosition(pos);
        node->addComponent<engine::Image>()->setColor(color);
        return node;
    }
    static void frame() { engine::World::instance().frame(); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // The picture's pixel at (x, y), y from the top.
    static engine::Color pixel(int x, int y) {
        const auto& texture = *DungeonMap::getRenderMaterial()->texture;
        // Four bytes a pixel, row after row from the top: in a picture 360 wide, pixel (0, 1)
        // starts at byte 1440. Nothing checks the range, so x and y must lie inside the picture.
        const auto* p = texture.pixels().data() + (static_cast<std::size_t>(y) * texture.width() + x) * 4;
        return engine::Color::rgba8(p[0], p[1], p[2], p[3]);
    }
    // Allows about 5 steps of 255 in each channel and ignores alpha. The plane and marker colours
    // lie 200 steps apart in red and blue, so they cannot be confused.
    static bool near(engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
    }
    // Where the camera is now. targetPosition() tells where it is heading, and the two differ
    // while it eases.
    float cameraY() const { return control->GetCamera()->node()->worldPosition().y; }

    engine::Node* root = nullptr;
    engine::Node* plane = nullptr;
    DungeonMap* map = nullptr;
    DungeonNodeCamera* control = nullptr;
};

TEST_F(CampaignMap, CameraFilmsTheViewIntoTheSharedPictureAndNeverDrawsItself) {
    build();
    const auto& texture = *DungeonMap::getRenderMaterial()->texture;
    ASSERT_EQ(texture.width(), DungeonMap::kDefaultTextureWidth);
    ASSERT_EQ(texture.height(), DungeonMap::kDefaultTextureHeight);
    EXPECT_FALSE(control->GetCamera()->enabled()) << "it films into the picture, not onto the screen";
    EXPECT_FLOAT_EQ(control->GetCamera()->orthographicSize(), kViewHalf);

    const int cx = texture.width() / 2, cy = texture.height() / 2;
    EXPECT_TRUE(near(pixel(cx, cy), kMarker)) << "the marker stands in the middle of the view";
    EXPECT_TRUE(near(pixel(0, 0), kPlane));
    // 1280 units fill 640 pixels, 2 units a pixel, so the marker reaches 25 pixels from the centre
    // and 40 pixels up is already plane.
    EXPECT_TRUE(near(pixel(cx, cy - 40), kPlane)) << "the 100-unit marker is 50 pixels of a 640-pixel picture";

    const auto filmed = map->filmCount();
    frames(3);
    EXPECT_EQ(map->filmCount(), filmed) << "a still view is not filmed again";

    // The view now covers heights 0 to 1280. The marker spans -50 to 50, so its upper half fills
    // the lowest 25 pixels, and the check 5 pixels from the bottom falls inside it.
    control->FocusPosition(glm::vec3(0, kViewHalf, 0), true);
    frame();
    EXPECT_GT(map->filmCount(), filmed);
    EXPECT_TRUE(near(pixel(cx, cy), kPlane));
    EXPECT_TRUE(near(pixel(cx, texture.height() - 5), kMarker)) << "the marker sits on the view's lower edge now";
    // Every screen that shows the map shares this one picture.
    engine::Node* screen_image = engine::Node::create("Dungeon_map");
    auto* shown = screen_image->addComponent<engine::Image>();
    DungeonMap::showOn(shown);
    EXPECT_EQ(shown->sprite(), DungeonMap::getRenderMaterial());
    DungeonMap::showOn(nullptr);
}

TEST_F(CampaignMap, CameraStaysOverThePlaneAndOnlyMovesUpAndDown) {
    build();
    EXPECT_FLOAT_EQ(control->top_limit_y, kPlaneHeight / 2);
    EXPECT_FLOAT_EQ(control->bottom_limit_y, -kPlaneHeight / 2);
    EXPECT_FLOAT_EQ(control->top_offset_y, kViewHalf);
    EXPECT_FLOAT_EQ(control->bottom_offset_y, kViewHalf);
    struct Case {
        glm::vec3 asked;
        float held_y;
    };
    // The first two heights lie beyond the plane and are held at 640 and -640; the third is
    // allowed and stays. Its place in the list matters: it leaves the camera at 100, where the
    // easing below starts.
    for (const Case& c : {Case{{300, 5000, 0}, kPlaneHeight / 2 - kViewHalf},
                          Case{{-40, -5000, 0}, -kPlaneHeight / 2 + kViewHalf}, Case{{10, 100, 0}, 100}}) {
        control->FocusPosition(c.asked, true);
        EXPECT_FLOAT_EQ(control->targetPosition().x, 0);
        EXPECT_FLOAT_EQ(control->targetPosition().y, c.held_y);
        EXPECT_FLOAT_EQ(cameraY(), c.held_y) << "a jump moves the camera at once";
    }
    // The plain float picks the overload that takes a height. Only the target moves here; the
    // camera stays until a frame runs.
    control->FocusPosition(-200.f, false);
    EXPECT_FLOAT_EQ(cameraY(), 100) << "without a jump the camera follows over the next frames";
    // One second of steps. Easing closes in on the target without having to land on it, hence the
    // half unit of tolerance.
    frames(60);
    EXPECT_NEAR(cameraY(), -200, 0.5f);
}

TEST_F(CampaignMap, PlaneShorterThanTheViewIsReportedOnceAndPinsTheCamera) {
    // Fetched before the errors are counted, so that setting up the shared picture cannot add to
    // the count.
    DungeonMap::getRenderMaterial();
    const int before = engine::log::errorCount();
    build(1000);
    EXPECT_EQ(engine::log::errorCount(), before + 1);
    control->FocusPosition(glm::vec3(0, 300, 0), true);
    // With a plane of 1000 the bounds cross: the upper one is 500 - 640 = -140, the lower one -500
    // + 640 = 140. The lower one wins, so the target stands at 140 whatever is asked.
    EXPECT_FLOAT_EQ(control->targetPosition().y, -500 + kViewHalf) << "held at the lower bound";
}

TEST_F(CampaignMap, OneFingerDragsAndFlingsAndASecondFingerStopsBoth) {
    build();
    auto& input = engine::Input::instance();
    input.fingerDown(0, {360, 640});
    frame();
    EXPECT_TRUE(control->is_dragging);
    // Each move gets its own frame, so the control sees three separate steps of 40, 40 and 48
    // pixels. They take 0.05 seconds, well within the fling window.
    for (float y : {680.f, 720.f, 768.f}) {  // a tenth of the screen up in all: 128 units of the map
        input.fingerMove(0, {360, y});
        frame();
    }
    EXPECT_NEAR(control->targetPosition().y, -128, 0.01f) << "the map follows the finger: the camera goes down";
    input.fingerUp(0, {360, 768});
    frame();
    EXPECT_FALSE(control->is_dragging);
    // The inertia has the finger's sign, positive for an upward drag, while the target moves the
    // opposite way. Turning one sign without the other would send the fling back.
    EXPECT_GT(control->inertia.y, DungeonNodeCamera::kInertiaRest) << "a quick drag flings";
    const float released = control->targetPosition().y;
    frames(400);
    EXPECT_LT(control->targetPosition().y, released) << "the fling carries on the way the drag went";
    // Compared exactly: the fling has to end at zero and not merely fade toward it.
    EXPECT_EQ(control->inertia, glm::vec3(0)) << "and dies down";

    input.fingerDown(0, {360, 640});
    frame();
    input.fingerMove(0, {360, 700});
    // Comes before the next frame, so the control meets the move and the second finger in the same
    // update.
    input.fingerDown(1, {100, 100});
    frame();
    EXPECT_FALSE(control->is_dragging);
    EXPECT_EQ(control->inertia, glm::vec3(0));
    input.fingerUp(0, {360, 700});
    input.fingerUp(1, {100, 100});
    frame();

    control->inertiaScale = 0;
    input.fingerDown(0, {360, 640});
    frame();
    // A longer drag than the first, 260 pixels against 128, in as many frames: the missing fling
    // is due to the scale and not to a slow finger.
    for (float y : {700.f, 800.f, 900.f}) {
        input.fingerMove(0, {360, y});
        frame();
    }
    input.fingerUp(0, {360, 900});
    frame();
    EXPECT_EQ(control->inertia, glm::vec3(0)) << "without an inertia scale a release never flings";
}

}  // namespace
