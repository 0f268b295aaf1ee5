/*
 * Drives particle systems with simulate(), so emission and lifetimes follow exact times rather
 * than real frames. The trail test instead runs whole World frames on a fixed clock step, since a
 * trail records its points in lateUpdate().
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Trail.h"

using namespace engine;

TEST(Particles, EmitAtTheirRateAndDieAtTheEndOfLife) {
    Node* parent = Node::create("fx");
    // While the parent is inactive, awake() waits. The settings below, playOnAwake among them, are
    // thus in place when setActive(true) triggers it.
    parent->setActive(false);
    auto* system = parent->addComponent<ParticleSystem>();
    system->settings().rate = 10;
    system->settings().lifetimeMin = system->settings().lifetimeMax = 0.5f;
    system->settings().looping = false;
    system->settings().duration = 1;
    Node* child = Node::create("sparks", parent);
    auto* sparks = child->addComponent<ParticleSystem>();
    sparks->settings().playOnAwake = false;
    sparks->settings().rate = 0;
    sparks->settings().bursts = {{0.0f, 5}};
    parent->setActive(true);
    EXPECT_TRUE(system->playing()) << "play on creation";
    EXPECT_FALSE(sparks->playing());
    system->simulate(0.45f, false);
    // 0.45 s at 10 per second is 4.5: four particles and a half carried over. None has reached its
    // 0.5 s of life.
    EXPECT_EQ(system->particleCount(), 4);
    system->setRemainingLifetime(0);
    // The short step removes all four and adds only 0.1 to the carried half, so no new particle
    // appears.
    system->simulate(0.01f, false);
    EXPECT_EQ(system->particleCount(), 0);
    system->play(true);
    EXPECT_TRUE(sparks->playing()) << "children play with their parent";
    // The burst is due at time 0, so the first step fires it; a rate of 0 means the five come from
    // the burst alone.
    sparks->simulate(0.05f);
    EXPECT_EQ(sparks->particleCount(), 5);
    system->stop(true, true);
    EXPECT_EQ(sparks->particleCount(), 0);
    EXPECT_FALSE(sparks->emitting());
}

TEST(Particles, ANonLoopingSystemStopsByItself) {
    auto* system = Node::create("fx")->addComponent<ParticleSystem>();
    system->settings().looping = false;
    system->settings().duration = 0.2f;
    system->settings().lifetimeMin = system->settings().lifetimeMax = 0.1f;
    // Emission ends after about 0.2 s and the last particle lives 0.1 s more, so one second leaves
    // ample room for both.
    system->simulate(1.0f);
    EXPECT_FALSE(system->alive());
    EXPECT_FALSE(system->playing());
}

TEST(Trail, RemembersRecentPointsAndClears) {
    Clock::instance().useSteps(0.1, 1'000'000);
    Node* mover = Node::create("mover");
    auto* trail = mover->addComponent<Trail>();
    trail->setTime(0.25f);
    for (int i = 0; i < 10; ++i) {
        // Ten units a frame exceeds the trail's minimum distance, so each frame adds a point. With
        // 0.1 s frames and a 0.25 s trail, ages 0, 0.1 and 0.2 remain.
        mover->setAnchoredPosition({i * 10.0f, 0});
        World::instance().frame();
    }
    EXPECT_GE(trail->pointCount(), 2u);
    EXPECT_LE(trail->pointCount(), 4u) << "points older than the trail time fade out";
    EXPECT_FALSE(trail->mesh().empty());
    trail->clear();
    EXPECT_FALSE(trail->visible());
}
