/*
 * Feeds finger events to the shared Input and checks what the touch queries, touch managers and
 * click components make of them. Finger calls are followed by step, which starts the input frame
 * in which queries see them. Handlers and listeners only record their calls, so order and counts
 * can be compared. The last test also runs world frames, since its component reacts during those.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "framework/core/InputManager.h"
#include "framework/core/TouchScreenFeedback.h"

using namespace Tavrel;
using engine::Input;

namespace {

void step() { Input::instance().beginFrame(); }

// Records its calls and answers OnTouchBegan with takes, which decides whether the touch is
// offered further. log has to be set before any touch arrives.
struct Handler : TouchHandler {
    bool takes = false;
    std::vector<std::string>* log = nullptr;
    std::string name;
    bool OnTouchBegan(glm::vec2) override {
        log->push_back(name + ".began");
        return takes;
    }
    void OnTouchEnded(glm::vec2) override { log->push_back(name + ".ended"); }
};

struct Taps : engine::Object {
    int taps = 0;
    // Adds the user data, or 1 when there is no int in it, so the total shows whether the data
    // came through.
    void onTap(glm::vec2, const engine::Any& data) { taps += data.getOr<int>(1); }
};

}  // namespace

TEST(InputManager, SingleTouchQuestionsAndTaps) {
    Input& input = Input::instance();
    // The two distances sit on either side of the limit: a finger that moves 9.9 still clicks, one
    // that moves 10 does not.
    for (float distance : {9.9f, 10.0f}) {
        input.fingerDown(1, {100, 100});
        step();
        EXPECT_TRUE(InputManager::getTouchDown());
        EXPECT_FALSE(InputManager::getTouchClickUp());
        input.fingerUp(1, {100 + distance, 100});
        step();
        EXPECT_TRUE(InputManager::getTouchUp());
        EXPECT_EQ(InputManager::getTouchClickUp(), distance < 10.0f) << distance;
        // Lets the released touch pass out of the input frame before the same finger goes down
        // again.
        step();
    }
    input.setMultiTouchEnabled(true);
    input.fingerDown(1, {10, 10});
    input.fingerDown(2, {20, 20});
    step();
    // With two fingers down the single-touch questions answer no and the position falls back to
    // zero, while the last touch is still known.
    EXPECT_FALSE(InputManager::getTouchDown());
    EXPECT_FALSE(InputManager::getTouchUp());
    EXPECT_EQ(InputManager::getScreenPosition(), glm::vec2(0, 0));
    EXPECT_EQ(InputManager::getLastTouchPosition(), glm::vec2(20, 20));

    float previous = glm::distance(glm::vec2(10, 10), glm::vec2(20, 20));
    input.fingerMove(1, {0, 10});
    input.fingerMove(2, {30, 20});
    step();
    EXPECT_FLOAT_EQ(InputManager::getScaleOffset(previous), 20.0f) << "spreading";
    input.fingerMove(1, {5, 10});
    input.fingerMove(2, {25, 20});
    step();
    // The fingers are now about 22.4 apart, still more than the first 14.1. The result is negative
    // only because the earlier call stored the wider 31.6 in previous.
    EXPECT_LT(InputManager::getScaleOffset(previous), 0.0f) << "closing";

    input.fingerDown(3, {50, 50});
    step();
    input.fingerUp(2, {25, 20});
    step();
    // One finger lifts while two stay down, and the release must still be noticed.
    EXPECT_EQ(InputManager::getTouchAnyUp(), 1);
}

TEST(TouchManager2D, OffersTheTouchFrontToBack) {
    engine::Node* cameraNode = engine::Node::create("Camera");
    auto* camera = cameraNode->addComponent<engine::Camera>();
    engine::Node* scene = engine::Node::create("Map");
    std::vector<std::string> log;
    auto place = [&](const char* name, bool takes) {
        engine::Node* node = engine::Node::create(name, scene);
        // Both nodes get the same size at the same place, so a touch at the origin hits both.
        node->setSizeDelta({4, 4});
        auto* handler = node->addComponent<Handler>();
        handler->takes = takes, handler->log = &log, handler->name = name;
        return handler;
    };
    place("back", true);
    // Created after its sibling, which puts it in front and first in line for the touch.
    Handler* front = place("front", false);
    TouchManager2D::Set3dCamera(camera);
    const glm::vec2 screen = camera->worldToScreen(glm::vec2(0, 0));

    Input::instance().fingerDown(1, screen);
    step();
    TouchManager2D::UpdateTouchCheck();
    // front declines, so the touch goes on to back.
    EXPECT_EQ(log, (std::vector<std::string>{"front.began", "back.began"}));
    Input::instance().fingerUp(1, screen);
    step();
    TouchManager2D::UpdateTouchCheck();
    // Two entries from the press and two from the release; after that no handler may be left
    // active.
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(TouchManager2D::activeHandlerCount(), 0u);

    log.clear();
    front->takes = true;
    TouchManager2D::TriggerTouchBegan(camera, screen);
    // Now front takes the touch, so back is not offered it.
    EXPECT_EQ(log, (std::vector<std::string>{"front.began"}));
    EXPECT_EQ(TouchManager3D::activeHandlerCount(), 0u) << "each view keeps its own handlers";
}

TEST(ClickSpriteTest, DraggedTouchIsNoClick) {
    engine::Node* node = engine::Node::create("Sprite");
    auto* sprite = node->addComponent<ClickSpriteTest>();
    Taps taps;
    sprite->SetCallBack({&taps, &Taps::onTap});
    sprite->SetUserData(2);
    sprite->OnTouchBegan({0, 0});
    sprite->OnTouchEnded({1, 0});
    EXPECT_EQ(taps.taps, 2);
    sprite->OnTouchBegan({0, 0});
    sprite->OnTouchMoved({11, 0});
    sprite->OnTouchMoved({0, 0});
    sprite->OnTouchEnded({0, 0});
    // The touch ends where it began, but having moved 11 on the way it stays a drag, so the total
    // remains 2.
    EXPECT_EQ(taps.taps, 2);

    struct Clicks : engine::Object {
        int n = 0;
        void on(const PointerEventData&) { ++n; }
    } clicks;
    auto* events = node->addComponent<EventBehaviour>();
    events->setEventHandler(EventBehaviour::EventType::POINTER_CLICK, {&clicks, &Clicks::on});
    // 9 is not an event type this component knows, so the handler must not be added anywhere.
    events->setEventHandler(9, {&clicks, &Clicks::on});  // ignored
    events->OnPointerClick({});
    events->OnPointerDown({});
    // Only the click has a handler; the pointer-down call finds none and adds nothing.
    EXPECT_EQ(clicks.n, 1);
}

TEST(TouchScreenFeedback, APressMovesTheRippleUnderThePointerAndPlaysItOnce) {
    engine::Node* cameraNode = engine::Node::create("Camera");
    auto* camera = cameraNode->addComponent<engine::Camera>();
    engine::Node* root = engine::Node::create("Feedback");
    root->addComponent<engine::Canvas>()->setCamera(camera);
    engine::Node* holder = engine::Node::create("Node_touch", root);
    // The particle's node must be in place before the component looks for it by this name.
    engine::Node::create(TouchScreenFeedback::kParticleName, holder);
    auto* feedback = root->addComponent<TouchScreenFeedback>();
    // One frame gives the component the chance to find its particle.
    engine::World::instance().frame();
    ASSERT_TRUE(feedback->touchParticle());
    EXPECT_FALSE(feedback->touchParticle()->raycastTarget()) << "the ripple must never take a touch";
    EXPECT_FALSE(feedback->touchParticle()->playing());

    const glm::vec2 world{1.5f, -2.0f};
    Input::instance().fingerDown(1, camera->worldToScreen(world));
    step();
    engine::World::instance().frame();
    EXPECT_TRUE(feedback->touchParticle()->playing());
    // The holder's position is relative to root, so the world point is converted to that space
    // first. The tolerance absorbs rounding on the way through screen coordinates.
    EXPECT_NEAR(holder->localPosition().x, root->toLocal(world).x, 1e-3);
    EXPECT_NEAR(holder->localPosition().y, root->toLocal(world).y, 1e-3);

    // Stopped by hand, so that if it is playing after the next frame, only a second trigger can be
    // the cause.
    feedback->touchParticle()->stop(true, true);
    step();
    engine::World::instance().frame();  // still held: no second ripple
    EXPECT_FALSE(feedback->touchParticle()->playing());
    // Input is shared, so the finger is lifted to leave no held touch behind.
    Input::instance().fingerUp(1, camera->worldToScreen(world));
    step();
}
