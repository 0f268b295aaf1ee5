#include <gtest/gtest.h>

#include "Game/Battle/SpineHero.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"

namespace {

constexpr const char* kFigure = R"({ "size": [100, 100], "regions": { "body": [0, 0, 8, 8] },
  "bones": [ { "name": "root" }, { "name": "body", "parent": "root", "region": "body" } ],
  "animations": { "stand": { "duration": 1.0, "bones": { "body": { "rotate": [[0, 0], [1, 4]] } } },
                  "attack": { "duration": 0.5, "bones": { "body": { "translate": [[0, 0, 0], [0.5, 0, 20]] } } } } })";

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
        figure = node->addComponent<engine::FigureGraphic>();
        figure->setFigure(data, nullptr);
        hero = node->addComponent<SpineHero>();
        engine::World::instance().frame();
        hero->playIdle();
    }
    void frames(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine::World::instance().frame();
    }
    engine::FigureGraphic* figure = nullptr;
    SpineHero* hero = nullptr;
    Counter counter;
};

}  // namespace

TEST_F(FigureTest, OneShotReturnsToStandingAndCallsBackOnce) {
    hero->SetAnimation("attack", {&counter, &Counter::hit});
    EXPECT_EQ(figure->currentAnimation(), "attack");
    frames(0.3);
    EXPECT_EQ(counter.calls, 0);
    frames(0.4);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(figure->currentAnimation(), "stand");
    frames(2);
    EXPECT_EQ(counter.calls, 1);
}

TEST_F(FigureTest, CallbackComesOnTimeOutNextAnimationOrAtOnceForUnknownNames) {
    hero->SetAnimation("attack", {&counter, &Counter::hit}, 0.1f);
    frames(0.2);
    EXPECT_EQ(counter.calls, 1) << "the time-out";
    frames(1);
    EXPECT_EQ(counter.calls, 1) << "not again on completion";

    hero->SetAnimation("attack", {&counter, &Counter::hit});
    hero->SetAnimation("attack");
    EXPECT_EQ(counter.calls, 2) << "the next SetAnimation";

    hero->SetAnimation("no_such", {&counter, &Counter::hit});
    EXPECT_EQ(counter.calls, 3) << "an unknown name";
}
