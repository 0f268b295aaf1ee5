/*
 * Plays a small clip on real nodes, stepping the world frame by frame, and checks the pose, the
 * finished callback and the restart on activation. A second test covers speed 0, refused clips and
 * a request for an unknown clip.
 */
#include <gtest/gtest.h>

#include "engine/anim/Clip.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
constexpr const char* kOpen = R"JSON({"name": "open", "length": 0.4, "curves": [
    {"property": "scale", "keys": [[0, 0.5], [0.4, 1]]},
    {"path": "Glow", "property": "active", "keys": [[0, 1], [0.2, 0]]}]})JSON";
}

TEST(Clip, PlaysScalesAndHidesAChildThenStops) {
    Clock::instance().useSteps(0.1, 1'000'000);
    Node* panel = Node::create("panel");
    Node* glow = Node::create("Glow", panel);
    // The panel is switched off before the player is added, so that the activation below starts
    // playback with the clip and the listener already in place.
    panel->setActive(false);
    auto* player = panel->addComponent<ClipPlayer>();
    std::string error;
    player->addClip(Clip::parse(kOpen, error));
    ASSERT_TRUE(player->hasClip("open")) << error;
    std::string finished;
    player->onFinished({panel, [&](const std::string& name) { finished = name; }});
    panel->setActive(true);
    EXPECT_TRUE(player->isPlaying("open")) << "the default clip plays when the node is activated";
    EXPECT_FLOAT_EQ(panel->localScale().x, 0.5f);
    World::instance().frame();
    World::instance().frame();
    // Two steps of 0.1 reach time 0.2, half of the 0.4 length, so the scale is 0.5 + 0.5 * 0.5 =
    // 0.75.
    EXPECT_NEAR(panel->localScale().x, 0.75f, 1e-4);
    World::instance().frame();
    // Glow's second key is at 0.2; checking one frame later, near 0.3, keeps clear of float
    // rounding at the key itself.
    EXPECT_FALSE(glow->activeSelf());
    World::instance().frame();
    EXPECT_EQ(finished, "open");
    EXPECT_FALSE(player->isPlaying());
    panel->setActive(false);
    panel->setActive(true);
    EXPECT_TRUE(player->isPlaying()) << "re-activation restarts it";
    // Restarting applies time 0, where Glow's key is 1, so the child shows again.
    EXPECT_TRUE(glow->activeSelf());
}

TEST(Clip, SpeedZeroFreezesAndBadClipsAreRefused) {
    std::string error;
    EXPECT_FALSE(Clip::parse(R"({"name": "x", "length": 1, "curves": [{"property": "color", "keys": []}]})", error));
    EXPECT_FALSE(Clip::parse(R"({"name": "x", "length": 0})", error));
    Node* n = Node::create("n");
    auto* player = n->addComponent<ClipPlayer>();
    player->addClip(Clip::parse(kOpen, error));
    player->play("open");
    player->setSpeed(0);
    World::instance().frame();
    // The 0.5 was written by play itself, and the frame at speed 0 leaves it alone.
    EXPECT_FLOAT_EQ(n->localScale().x, 0.5f);
    EXPECT_FALSE(player->play("missing"));
    EXPECT_TRUE(player->isPlaying("open"));
}
