/*
 * Plays a small figure described in a JSON text and checks how SpineHero ends animations, follows
 * fingers and picks materials. The fixture puts the graphic and the hero on one node, runs a frame
 * and starts the standing animation, so every test begins from there. Touch tests switch
 * multi-touch on, feed events to the shared Input, press the hero directly and switch multi-touch
 * off again at the end.
 */
#include <gtest/gtest.h>

#include "Game/Battle/SpineHero.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "framework/core/Global.h"

namespace {

// The lengths matter to the tests: "stand" takes 1 s and "attack" 0.5 s, and the waits and
// time-outs below are set around them.
constexpr const char* kFigure = R"({ "size": [100, 100], "regions": { "body": [0, 0, 8, 8] },
  "bones": [ { "name": "root" }, { "name": "body", "parent": "root", "region": "body" } ],
  "animations": { "stand": { "duration": 1.0, "bones": { "body": { "rotate": [[0, 0], [1, 4]] } } },
                  "attack": { "duration": 0.5, "bones": { "body": { "translate": [[0, 0, 0], [0.5, 0, 20]] } } } } })";

// Its count goes up by one for each callback, so a callback that comes twice is noticed.
class Counter : public engine::Object {
  public:
    int calls = 0;
    void hit() { ++calls; }
};

class FigureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Clock::instance().useSteps(1.0 / 60, 1.8e9);
        engine::Node* node = engine::Node::create("Figure");
        std::string error;
        auto data = engine::FigureData::parse(kFigure, error);
        ASSERT_TRUE(data) << error;
        node->setSizeDelta({kSize, kSize});
        figure = node->addComponent<engine::FigureGraphic>();
        figure->setFigure(data, nullptr);
        hero = node->addComponent<SpineHero>();
        engine::World::instance().frame();
        hero->playIdle();
    }
    // The click time-outs run out before the process ends.
    void TearDown() override { frames(kClickTimeOut); }
    static constexpr double kClickTimeOut = 2.5;
    void frames(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine::World::instance().frame();
    }
    // One frame with these touch events; the figure was pressed first.
    void touch(const std::function<void(engine::Input&)>& events) {
        engine::Input::instance().install();
        engine::Input::instance().setMultiTouchEnabled(true);
        // The events go in before the frame runs, so this frame already sees them.
        events(engine::Input::instance());
        engine::World::instance().frame();
    }
    // Calls the hero's handler directly, so no pointer has to hit the figure on screen.
    void press() {
        engine::PointerEventData e;
        hero->onPointerDown(e);
    }
    static constexpr float kSize = 100;
    engine::FigureGraphic* figure = nullptr;
    SpineHero* hero = nullptr;
    Counter counter;
};

}  // namespace

TEST_F(FigureTest, OneShotReturnsToStandingAndCallsBackOnce) {
    hero->SetAnimation("attack", {&counter, &Counter::hit});
    EXPECT_EQ(figure->currentAnimation(), "attack");
    // The attack lasts 0.5 s: nothing has come at 0.3 s, and the callback has come at 0.7 s. The 2
    // s at the end show that standing does not bring it again.
    frames(0.3);
    EXPECT_EQ(counter.calls, 0);
    frames(0.4);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(figure->currentAnimation(), "stand");
    frames(2);
    EXPECT_EQ(counter.calls, 1);
}

TEST_F(FigureTest, CallbackComesOnTimeOutNextAnimationOrAtOnceForUnknownNames) {
    // The time-out of 0.1 s is shorter than the attack, so the callback comes first and the end of
    // the animation at 0.5 s must not repeat it.
    hero->SetAnimation("attack", {&counter, &Counter::hit}, 0.1f);
    frames(0.2);
    EXPECT_EQ(counter.calls, 1) << "the time-out";
    frames(1);
    EXPECT_EQ(counter.calls, 1) << "not again on completion";

    hero->SetAnimation("attack", {&counter, &Counter::hit});
    // This call gives no callback of its own. It runs the one still pending before it returns, as
    // no frame passes before the check.
    hero->SetAnimation("attack");
    EXPECT_EQ(counter.calls, 2) << "the next SetAnimation";

    // Calling back for a name the figure lacks keeps a caller that waits for the animation from
    // waiting forever.
    hero->SetAnimation("no_such", {&counter, &Counter::hit});
    EXPECT_EQ(counter.calls, 3) << "an unknown name";
}

TEST_F(FigureTest, ATapIsAReleaseWithinTenPixelsOnBothAxes) {
    hero->SetUseMultiTouch(true);
    int taps = 0;
    hero->SetClickHeroCallback({&counter, [&](SpineHero*) { ++taps; }});
    // Each axis is checked by itself: (9, 9) is nearly 13 pixels away and still a tap, while
    // exactly 10 on a single axis is not.
    for (const auto& [moved, tap] : std::vector<std::pair<glm::vec2, bool>>{
             {{9, 9}, true}, {{10, 0}, false}, {{0, -10}, false}, {{-9, 9}, true}}) {
        SCOPED_TRACE(moved.x);
        const int before = taps;
        touch([](engine::Input& in) { in.fingerDown(1, {300, 300}); });
        press();
        touch([&](engine::Input& in) { in.fingerUp(1, glm::vec2{300, 300} + moved); });
        EXPECT_EQ(taps - before, tap ? 1 : 0);
    }
    hero->SetUseMultiTouch(false);
}

TEST_F(FigureTest, DragFollowsTheFingerDividedByScaleWithinTheFigureSize) {
    hero->SetUseMultiTouch(true);
    hero->setScale(2);
    touch([](engine::Input& in) { in.fingerDown(1, {300, 300}); });
    press();
    touch([](engine::Input& in) { in.fingerMove(1, {340, 300}); });
    EXPECT_FLOAT_EQ(hero->graphic()->node()->anchoredPosition().x, 20.f) << "half the finger's way at scale 2";
    // The finger is now 1700 pixels from its start, which would be 850 at scale 2, so the limit of
    // 100 applies.
    touch([](engine::Input& in) { in.fingerMove(1, {2000, 300}); });
    EXPECT_FLOAT_EQ(hero->graphic()->node()->anchoredPosition().x, kSize) << "stops at the figure's width";
    touch([](engine::Input& in) { in.fingerUp(1, {2000, 300}); });
    hero->SetUseMultiTouch(false);
}

TEST_F(FigureTest, PinchScalesBetweenItsLimits) {
    hero->SetUseMultiTouch(true);
    press();
    struct Case {
        float start;
        float to;  // where the second finger moves, from 200 apart; its last movement counts twice
        float scale;
    };
    // The scale grows with the distance between the fingers: 300 / 200 = 1.5 and 110 / 200 = 0.55.
    // The last two cases would give 100 and 0.5 * 100 / 200 = 0.25, and are held at the limits 5
    // and 0.3.
    for (const Case c : {Case{1, 300, 1.5f}, Case{1, 110, 0.55f}, Case{1, 20000, 5.0f}, Case{0.5f, 100, 0.3f}}) {
        SCOPED_TRACE(c.to);
        hero->setScale(c.start);
        // Both fingers land in one frame of their own, so the distance of 200 is known before the
        // second one moves.
        touch([](engine::Input& in) {
            in.fingerDown(1, {0, 0});
            in.fingerDown(2, {200, 0});
        });
        touch([&](engine::Input& in) { in.fingerMove(2, {c.to, 0}); });
        EXPECT_NEAR(hero->graphic()->node()->localScale().x, c.scale, 1e-4);
        touch([](engine::Input& in) {
            in.fingerUp(1, {0, 0});
            in.fingerUp(2, {0, 0});
        });
        // Lifting the fingers ends the gesture, so the hero is pressed again for the next case.
        press();
    }
    hero->SetUseMultiTouch(false);
}

TEST_F(FigureTest, MaterialsByKindAndAPendingCallbackOnTimeOut) {
    hero->setMaterial(Tavrel::SpineMaterialType::GRAY);
    EXPECT_EQ(figure->material(), std::string(engine::material::kFigureGrey));
    // Kinds 3 and 7 both end in the default material, which also shows that the grey one is taken
    // off again.
    hero->setMaterial(static_cast<Tavrel::SpineMaterialType>(3));
    EXPECT_EQ(figure->material(), std::string(engine::material::kDefault));
    hero->setMaterial(static_cast<Tavrel::SpineMaterialType>(7));
    EXPECT_EQ(figure->material(), std::string(engine::material::kDefault));

    // The first call's time-out calls whatever is pending when it runs out.
    Counter second;
    // This time-out of 1 s outlives its own animation call. At 0.5 + 0.6 = 1.1 s it has run out
    // and called the second callback, well before "stand" would complete at 1.5 s.
    hero->SetAnimation("attack", {&counter, &Counter::hit}, 1.0f);
    frames(0.5);
    hero->SetAnimation("stand", {&second, &Counter::hit});
    EXPECT_EQ(counter.calls, 1) << "the next SetAnimation calls the first callback, once";
    frames(0.6);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(counter.calls, 1);
}
