/*
 * Steps effects through the engine's frame loop on a fixed clock and checks when they stop, call
 * back, get parked and are reused. EffectPool hands out EffectController instances made from a
 * template; a finished or returned instance is parked, and a later Spawn may return it. Stopping
 * takes effect over frames, so the tests count frames exactly and read the stage before and after
 * the deciding one.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/assets/EffectController.h"

using namespace Tavrel;

namespace {

class EffectTest : public ::testing::Test {
  protected:
    // One frame is 0.1 seconds, so the frame counts below are tenths of a second.
    void SetUp() override { engine::Clock::instance().useSteps(0.1, 0); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::instance().frame();
    }
    // A template with a particle system and a trail of the given trail time.
    engine::Node* makeTemplate(float trailTime) {
        engine::Node* t = engine::Node::create("Burst");
        engine::Node* sparks = engine::Node::create("Sparks", t);
        sparks->addComponent<engine::ParticleSystem>();
        engine::Node* tail = engine::Node::create("Tail", t);
        tail->addComponent<engine::Trail>()->setTime(trailTime);
        return t;
    }
};

TEST_F(EffectTest, DefaultEffectPlaysUntilStoppedThenFinishesAndIsParked) {
    auto pool = EffectPool::create(engine::Node::create("Pool"), makeTemplate(0));
    auto fx = pool->Spawn();
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->partCount(), 2u);
    int finished = 0;
    fx->AddFinishCallback([&](auto&) { ++finished; });
    frames(30);
    EXPECT_EQ(fx->stage(), EffectController::_STAGE::PLAYING) << "loop on with life 0 plays on";
    // StopFX does not run the finish callbacks itself. The next frame runs them and parks the
    // instance.
    fx->StopFX();
    EXPECT_EQ(finished, 0);
    frames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(pool->parkedCount(), 1u);
    EXPECT_EQ(pool->activeCount(), 0u);
    EXPECT_FALSE(fx->Root()->activeSelf());
    EXPECT_EQ(pool->Spawn().get(), fx.get()) << "a parked instance without trails is reused at once";
}

TEST_F(EffectTest, LifeWithoutLoopEndsAndCallbacksRunAFrameLater) {
    engine::Node* t = makeTemplate(0);
    auto* fx = t->addComponent<EffectController>();
    fx->loop = false;
    fx->autoDestroy = false;
    // Frame 20 is at 2.0 seconds and frame 21 at 2.1. A life of 2.05 lies between them, so float
    // rounding cannot shift the end by a frame.
    fx->life(2.05f);
    fx->Init();
    int finished = 0;
    fx->AddFinishCallback([&](auto&) { ++finished; });
    fx->PlayFX(0, 10);
    frames(20);
    EXPECT_EQ(fx->stage(), EffectController::_STAGE::PLAYING);
    frames(1);
    EXPECT_EQ(fx->stage(), EffectController::_STAGE::STOPPING);
    EXPECT_EQ(finished, 0);
    frames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(fx->stage(), EffectController::_STAGE::STOPPED);
}

TEST_F(EffectTest, PartsFollowTheBeginAndEndTimes) {
    engine::Node* t = makeTemplate(0);
    auto* fx = t->addComponent<EffectController>();
    fx->autoDestroy = false;
    fx->Init();
    auto* trail = t->child("Tail")->getComponent<engine::Trail>().get();
    // Begin 0.5 is reached on frame 5. The later 26 frames make 31 in all, or 3.1 seconds, just
    // past the end time of 3.
    fx->PlayFX(0.5f, 3.0f);
    EXPECT_FALSE(trail->enabled());
    frames(4);
    EXPECT_FALSE(trail->enabled()) << "not before 0.5 seconds";
    frames(1);
    EXPECT_TRUE(trail->enabled());
    frames(26);
    EXPECT_FALSE(trail->enabled()) << "stopped after 3 seconds";
    fx->StopFX();
    fx->PlayFX(0.5f, -1);
    // Ten frames are 1.0 second, well past the begin time, so the negative end time is what keeps
    // the trail off.
    frames(10);
    EXPECT_FALSE(trail->enabled()) << "a negative end time never starts a part";
}

// Screens return effects that are still playing when they close; the next spawn of the parked instance must
// play it again from its start, not carry on with the old play's clock.
TEST_F(EffectTest, AnInstanceReturnedWhilePlayingPlaysAgainFromItsStartWhenReused) {
    auto pool = EffectPool::create(engine::Node::create("Pool"), makeTemplate(0));
    auto fx = pool->Spawn();
    fx->loop = false;
    fx->life(2.05f);
    frames(15);
    ASSERT_EQ(fx->stage(), EffectController::_STAGE::PLAYING);
    // Returned at 1.5 seconds, before its life is over. fx still points to the parked instance,
    // which allows the comparison with the next spawn.
    fx->DestroyFX();
    auto again = pool->Spawn();
    ASSERT_EQ(again.get(), fx.get());
    EXPECT_FLOAT_EQ(again->playingTime(), 0);
    // A clock carried over from 1.5 would reach 3.0 here and the effect would have ended. Started
    // from 0 it ends on frame 21, which also shows that the loop and life set on the first spawn
    // were kept.
    frames(15);
    EXPECT_EQ(again->stage(), EffectController::_STAGE::PLAYING) << "1.5 s into a 2 s life";
    frames(6);
    EXPECT_EQ(again->stage(), EffectController::_STAGE::STOPPING);
}

TEST_F(EffectTest, TrailsDelayReuseAndClearingMayReleaseThePool) {
    auto pool = EffectPool::create(engine::Node::create("Pool"), makeTemplate(0.8f));
    int cleared = 0;
    std::shared_ptr<EffectPool> owner = pool;
    // OnClear runs when the last active instance is returned. It drops owner, which by then is the
    // test's last reference to the pool, so the pool must cope with losing its owner inside its
    // own callback.
    pool->OnClear = [&] {
        ++cleared;
        owner->Release();
        owner.reset();
    };
    auto first = pool->Spawn();
    auto second = pool->Spawn();
    // second is still active, so the pool is not cleared yet.
    first->DestroyFX();
    EXPECT_EQ(cleared, 0);
    frames(5);
    auto third = pool->Spawn();
    EXPECT_NE(third.get(), first.get()) << "0.5 s after parking, the 0.8 s trail has not faded";
    EXPECT_EQ(pool->parkedCount(), 1u);
    // Returning third leaves second active, so clearing still waits for the last DestroyFX.
    third->DestroyFX();
    EffectPool* raw = pool.get();
    pool.reset();
    second->DestroyFX();
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(owner);
    (void)raw;
}

}  // namespace

TEST_F(EffectTest, AnEffectPutUnderAStackingParentSitsOnItsCentre) {
    // A template's root stacks its children in a column; the effect's wrapper stays where it is put, at the
    // centre of the slot, and is not stacked at the slot's top edge.
    engine::Node* slot = engine::Node::create("Slot");
    slot->setSizeDelta({88, 88});
    slot->addComponent<engine::VerticalLayoutGroup>()->setForceExpand(false, false);
    engine::Node* picture = engine::Node::create("Picture");
    // The picture is larger than its 88 by 88 slot, so sitting at the top edge and sitting on the
    // centre give clearly different positions.
    picture->setSizeDelta({96, 96});
    auto pool = EffectPool::create(engine::Node::create("Pool"), picture);
    auto fx = pool->Spawn();
    ASSERT_TRUE(fx);
    engine::Node* root = fx->Root();
    root->setParent(slot, false);
    root->setLocalPosition({0, 0});
    engine::layout::rebuildImmediate(slot);
    frames(2);
    auto centre = [](const engine::Node* n) {
        // Corners 0 and 2 are opposite, so their midpoint is the centre of the rectangle.
        const auto c = n->worldCorners();
        return (c[0] + c[2]) * 0.5f;
    };
    EXPECT_NEAR(centre(fx->node()).x, centre(slot).x, 0.01f);
    EXPECT_NEAR(centre(fx->node()).y, centre(slot).y, 0.01f);
}
