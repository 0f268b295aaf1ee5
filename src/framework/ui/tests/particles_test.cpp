// Pooled UI effects: when they report, where they go, what they switch, and the render layer the camera sees.

#include <gtest/gtest.h>

#include "UITestKit.h"
#include "engine/render/Camera.h"
#include "framework/ui/effects/UIParticleSystem.h"

using namespace Tavrel;
using namespace uitest;

namespace {

// The three pointers are filled in by fixture(), not here. loads counts only the requests that
// found a template, so a reused instance leaves it unchanged.
struct Fixture {
    UIParticleSystemManager* psm;
    engine::Camera* camera;
    engine::Node* root;
    std::vector<std::string> seen;
    int loads = 0;
};

// Effects "fx/hit" (place once) and "fx/arrow" (travels); anything else has no template.
std::unique_ptr<Fixture> fixture(std::function<void(UIParticleSystemSchedule*)> tune = {}) {
    // Held on the heap so that its address stays the same when it is returned; the loader and the
    // callbacks keep that address. The fixture must therefore outlive every play started on it.
    auto f = std::make_unique<Fixture>();
    Fixture* raw = f.get();
    UIParticleSystemManager::setLoader([raw, tune](const std::string& path) -> engine::Node* {
        // A path without a template leaves before the counter, and null is how the manager learns
        // that there is no effect to play.
        if (path != "fx/hit" && path != "fx/arrow") return nullptr;
        ++raw->loads;
        engine::Node* n = engine::Node::create(path);
        engine::Node::create("part", n)->setActive(false);
        auto* s = n->addComponent<UIParticleSystemSchedule>();
        // The lengths the tests reckon with: unless tuned, a play ends after 0.5 seconds and
        // triggers after 0.2.
        s->destroyDelay = 0.5f;
        s->triggerDelay = 0.2f;
        if (path == "fx/arrow") s->type = UIParticleSystemType::MOVE;
        // Runs last, so a test can override any of the defaults above.
        if (tune) tune(s);
        return n;
    });
    engine::Node* n = engine::Node::create("psm");
    f->root = engine::Node::create("ps_root");
    f->camera = engine::Node::create("ps_camera")->addComponent<engine::Camera>();
    f->psm = n->addComponent<UIParticleSystemManager>();
    f->psm->PSRoot = f->root;
    f->psm->PSCamera = f->camera;
    return f;
}

// The text is copied but the fixture is held by reference, since the callback runs frames later,
// when the caller's string may be gone.
std::function<void()> note(Fixture& f, std::string what) {
    return [&f, what] { f.seen.push_back(what); };
}

TEST(UIParticleSystemManager, CallbacksComeFromFrameTasksInTimeOrderAndAMissingEffectReportsAtOnce) {
    setUp();
    // An end at 0.1 seconds falls before the trigger at 0.2, which is the unusual order this test
    // wants to see.
    auto f = fixture([](UIParticleSystemSchedule* s) { s->destroyDelay = 0.1f; });
    engine::Node* target = engine::Node::create("target");
    f->psm->playParticle("fx/hit", target, nullptr, nullptr, 8, note(*f, "trigger"), note(*f, "end"), false, 0.3f,
                         [&](float t, float d) { f->seen.push_back("times " + std::to_string(d)); });
    EXPECT_EQ(f->seen.size(), 1u) << "only the time info runs inside the call";
    EXPECT_EQ(f->root->childCount(), 1u);
    EXPECT_EQ(f->root->child(0)->layer(), 8);
    // Thirty frames are half a second, enough for both callbacks to have run.
    frames(30);
    EXPECT_EQ(f->seen, (std::vector<std::string>{"times 0.100000", "end", "trigger"}))
        << "an end before the trigger still lets the trigger run";
    EXPECT_FALSE(f->root->child(0)->activeSelf()) << "back in its pool";

    f->seen.clear();
    // Same effect again, now that its first instance is parked. The loader must not be called a
    // second time, so the root keeps one child and loads stays at 1.
    f->psm->playParticle("fx/hit", target, nullptr, nullptr, 8, note(*f, "trigger"), note(*f, "end"), false, 0);
    EXPECT_TRUE(f->seen.empty()) << "zero delays still wait for a frame";
    EXPECT_EQ(f->root->childCount(), 1u) << "the parked instance is reused";
    EXPECT_EQ(f->loads, 1);
    frames(10);
    EXPECT_EQ(f->seen.size(), 2u);

    f->seen.clear();
    int errors = engine::log::errorCount();
    // With no effect there is nothing to wait for: both callbacks run inside the call, trigger
    // first, so a caller that waits for the end is not left hanging. Two errors are logged for the
    // one request.
    f->psm->playParticle("fx/none", target, nullptr, nullptr, 8, note(*f, "trigger"), note(*f, "end"), true, 0);
    EXPECT_EQ(f->seen, (std::vector<std::string>{"trigger", "end"}));
    EXPECT_EQ(engine::log::errorCount(), errors + 2);
}

TEST(UIParticleSystemManager, SwitchesOnlyInsideThePlayAndUndoesEveryEntryAtTheEnd) {
    setUp();
    engine::Node* parts[3] = {};
    auto f = fixture([&parts](UIParticleSystemSchedule* s) {
        s->needSwitchChildActive = true;
        for (int i = 0; i < 3; ++i) parts[i] = engine::Node::create("p" + std::to_string(i), s->node());
        // The play lasts 0.5 seconds, so the entries lie at its very start, in the middle and at
        // its very end. Only the middle one is strictly inside.
        s->switchList = {{0, parts[0], true}, {0.25f, parts[1], true}, {0.5f, parts[2], true}};
    });
    f->psm->playParticle("fx/hit", engine::Node::create("t"), nullptr, nullptr, 0, {}, {}, true, 0);
    engine::Node* fx = f->root->child(0);
    // Looked up by name on the instance that is playing, which is the one the switches act on.
    engine::Node* p[3] = {fx->child("p0"), fx->child("p1"), fx->child("p2")};
    // All three start switched off, so a node found active later can only have been switched on by
    // the play.
    for (auto* n : p) n->setActive(false);
    // Twenty frames are about 0.33 seconds: past the entry at 0.25, short of the one at 0.5.
    frames(20);
    EXPECT_FALSE(p[0]->activeSelf()) << "time 0 is never switched on";
    EXPECT_TRUE(p[1]->activeSelf());
    EXPECT_FALSE(p[2]->activeSelf()) << "time at the end is never switched on";
    // Forty frames in all, about 0.67 seconds, are past the end of the play.
    frames(20);
    for (auto* n : p) EXPECT_FALSE(n->activeSelf()) << "every entry undone at the end";
}

TEST(UIParticleSystemManager, RenderLayerSelectsOneCameraBitAndTellsListenersOfChanges) {
    setUp();
    auto f = fixture();
    engine::Node* owner = engine::Node::create("owner");
    std::vector<int> told;
    f->psm->registRendererChangeCallBack({owner, [&told](const engine::Any& a) { told.push_back(a.get<int>()); }});
    // Layer 0 is already the current one, so setting it is no change and the listener hears
    // nothing.
    f->psm->setCurrentRenderLayer(0);
    EXPECT_TRUE(told.empty());
    f->psm->setCurrentRenderLayer(40);
    // The mask has 32 bits, so layer 40 wraps round to bit 40 - 32 = 8. The listener and the
    // getter still deal in the full 40.
    EXPECT_EQ(f->camera->cullingMask(), 1u << 8);
    EXPECT_EQ(told, (std::vector<int>{40}));
    EXPECT_EQ(f->psm->getCurrentRenderLayer(), 40);
}

TEST(UIParticleSystemManager, ATravellerGoesStraightFromSourceToTargetWithAnEmptyCustomPath) {
    setUp();
    // The custom path is switched on but given no points, so only the source and the target are
    // left to travel between.
    auto f = fixture([](UIParticleSystemSchedule* s) {
        s->customMovePath = true;
        s->moveTime = 0.3f;
    });
    engine::Node* from = engine::Node::create("from");
    from->setLocalPosition({-100, -200});
    engine::Node* to = engine::Node::create("to");
    to->setLocalPosition({100, 300});
    f->psm->playParticle("fx/arrow", to, from, nullptr, 0, {}, {}, true, 0);
    engine::Node* fx = f->root->child(0);
    EXPECT_EQ(fx->localPosition(), (glm::vec2{-100, -200})) << "starts at the first point";
    // The move takes 0.3 seconds, 18 frames at 60 a second, so after 25 the effect has arrived.
    frames(25);
    EXPECT_NEAR(fx->localPosition().x, 100, 1e-3);
    EXPECT_NEAR(fx->localPosition().y, 300, 1e-3);
    frames(20);  // lets the play end, so no frame task outlives the test
}

// Stands in for the game's own idea of two sides. The node passed in is ignored and reverse alone
// picks the side, so the position of the effect shows which value the manager passed.
struct Sides : IPSM_Extension {
    engine::Node* ours;
    engine::Node* theirs;
    engine::Node* getTargetGroup(engine::Node*, bool reverse) override { return reverse ? theirs : ours; }
};

TEST(UIParticleSystemManager, GroupEffectsStandOnTheSideTheExtensionNamesAndAttachedOnesRelease) {
    setUp();
    auto f = fixture([](UIParticleSystemSchedule* s) { s->position = UIParticleSystemPosition::TARGET_GROUP; });
    Sides sides;
    sides.ours = engine::Node::create("ours");
    sides.ours->setLocalPosition({0, -400});
    sides.theirs = engine::Node::create("theirs");
    sides.theirs->setLocalPosition({0, 400});
    // No target is given, so the place has to come from the extension. An effect sent from our
    // side lands at (0, 400), the opposite side, which means the manager asked with reverse set.
    f->psm->playParticle("fx/hit", nullptr, sides.ours, &sides, 0, {}, {}, true, 0);
    EXPECT_EQ(f->root->child(0)->localPosition(), (glm::vec2{0, 400}));

    engine::Node* holder = engine::Node::create("holder");
    f->psm->addParticle("fx/hit", holder, 1, 0);
    f->psm->addParticle("fx/hit", holder, 2, 0);
    ASSERT_EQ(holder->childCount(), 2u);
    f->psm->removeParticle(holder, 1);
    // Says that at least one of the two is off without saying which child it is, so the test does
    // not depend on the order of the children.
    EXPECT_FALSE(holder->child(0)->activeSelf() && holder->child(1)->activeSelf());
    f->psm->clearParticle(holder);
    EXPECT_FALSE(holder->child(0)->activeSelf() || holder->child(1)->activeSelf());

    // A key given twice is a caller's mistake: the earlier effect is released, not left burning for good.
    engine::Node* twice = engine::Node::create("twice");
    f->psm->addParticle("fx/hit", twice, 7, 0);
    f->psm->addParticle("fx/hit", twice, 7, 0);
    // Counts active children and not all children, because a released effect is switched off but
    // can still hang under its holder.
    auto burning = [twice] {
        int n = 0;
        for (std::size_t i = 0; i < twice->childCount(); ++i) n += twice->child(i)->activeSelf() ? 1 : 0;
        return n;
    };
    // Two adds under key 7 leave one effect lit, and a single remove is then enough to put out the
    // last one.
    EXPECT_EQ(burning(), 1);
    f->psm->removeParticle(twice, 7);
    EXPECT_EQ(burning(), 0);
    frames(40);  // lets the play end, so no frame task outlives the test
}

}  // namespace
