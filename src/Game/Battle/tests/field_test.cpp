// The battlefield extension's shift, shake and side groups, and the skill effect preview that drives them.

#include <gtest/gtest.h>

#include "Game/Battle/PSM_Extension.h"
#include "Game/Battle/preview/SkillEffectPreview.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/ui/effects/UIParticleSystem.h"

namespace {

// Runs the frames that make up this many seconds at 60 per second. Adding 0.5 before the cast
// rounds to the nearest frame: 0.4 s gives 24 frames and 0.25 s gives 15.
void frames(double seconds) {
    const int count = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < count; ++i) engine::World::instance().frame();
}

// Counts how often its callbacks run. Callbacks taken from the same object share one count.
class Count : public engine::Object {
  public:
    int calls = 0;
    BattleCallback call() {
        return {this, [this] { ++calls; }};
    }
};

// A field: background, an enemy group at height 400 and a teammate group, with the extension beside them.
struct Field {
    explicit Field(bool with_bg = true) {
        root = engine::Node::create("scene");
        if (with_bg) bg = engine::Node::create("Bg", root);
        enemy = engine::Node::create("Enemies", root);
        // The group stands away from the origin, so a return to its rest position cannot be
        // mistaken for a return to zero.
        enemy->setLocalPosition({0, 400});
        foe = engine::Node::create("Foe", enemy);
        teammate = engine::Node::create("Heroes", root);
        hero = engine::Node::create("Hero", teammate);
        auto* holder = engine::Node::create("PSM_Extension", root);
        ext = holder->addComponent<PSM_DungeonExtension>();
        // The extension is told its groups by node name, so these strings have to match the names
        // given above.
        ext->setLayoutAttribute("bg", with_bg ? "Bg" : "");
        ext->setLayoutAttribute("enemy", "Enemies");
        ext->setLayoutAttribute("teammate", "Heroes");
    }
    // Field has no destructor, so it does not destroy these nodes when it goes out of scope.
    engine::Node *root, *bg = nullptr, *enemy, *foe, *teammate, *hero;
    PSM_DungeonExtension* ext;
};

class FieldTest : public ::testing::Test {
  protected:
    // The step of 1/60 s has to match the factor 60 in frames, or the seconds given there would
    // not be seconds of game time.
    void SetUp() override { engine::Clock::instance().useSteps(1.0 / 60, 1.8e9); }
};

}  // namespace

TEST_F(FieldTest, ShiftMovesAndScalesTheEnemiesAndComesBackToWhereTheyStood) {
    Field f;
    Count shifted, back;
    f.ext->shapeshift(shifted.call());
    EXPECT_TRUE(f.ext->shapeshifting());
    // A shake asked for during the shift is dropped, not put off until the shift ends.
    f.ext->shake();
    EXPECT_FALSE(f.ext->shaking()) << "no shake while the field shifts";
    frames(0.4);
    EXPECT_EQ(shifted.calls, 1);
    // The shift takes the enemies from 400 down to 150 and shrinks them to 0.85, while the
    // background goes up from 0 to 100.
    EXPECT_NEAR(f.enemy->localPosition().y, 150, 1e-3);
    EXPECT_NEAR(f.enemy->localScale().x, 0.85f, 1e-4);
    EXPECT_NEAR(f.bg->localPosition().y, 100, 1e-3);

    Count again;
    // With nothing left to move, the callback runs before the call returns and no new shift
    // begins.
    f.ext->shapeshift(again.call());
    EXPECT_EQ(again.calls, 1) << "already shifted: the callback at once";
    EXPECT_FALSE(f.ext->shapeshifting());

    // Here there is a way to go back, so the callback has to wait for the movement, unlike in the
    // calls made when the field is already in place.
    f.ext->unshapeshift(back.call());
    EXPECT_EQ(back.calls, 0);
    frames(0.4);
    EXPECT_EQ(back.calls, 1);
    EXPECT_NEAR(f.enemy->localPosition().y, 400, 1e-3);
    EXPECT_NEAR(f.enemy->localScale().x, 1, 1e-4);
    EXPECT_NEAR(f.bg->localPosition().y, 0, 1e-3);

    Count rest;
    f.ext->unshapeshift(rest.call());
    // A reset at rest does not run the callback a second time.
    f.ext->reset();
    EXPECT_EQ(rest.calls, 1) << "at rest: the callback at once";

    // With shifting switched off the callback still comes, so a caller that waits for it can go
    // on, but the field stays as it is.
    f.ext->canShapeShift = false;
    Count refused;
    f.ext->shapeshift(refused.call());
    EXPECT_EQ(refused.calls, 1);
    EXPECT_FALSE(f.ext->shapeshifted());
}

TEST_F(FieldTest, OverlappingShakesRestartFromTheFirstRestPosition) {
    for (bool with_bg : {true, false}) {
        SCOPED_TRACE(with_bg);
        Field f(with_bg);
        f.ext->shake();
        EXPECT_TRUE(f.ext->shaking());
        frames(0.2);
        // The second shake starts while the group is displaced. If it took that position for its
        // rest, the group would not end at (0, 400).
        f.ext->shake();
        frames(0.25);
        // This is 0.45 s after the first shake and 0.25 s after the second. Another 0.6 s later
        // both are over.
        EXPECT_TRUE(f.ext->shaking());
        frames(0.6);
        EXPECT_FALSE(f.ext->shaking()) << "ends without a background too";
        EXPECT_EQ(f.enemy->localPosition(), (glm::vec2{0, 400}));
        if (f.bg) EXPECT_EQ(f.bg->localPosition(), PSM_DungeonExtension::ZERO);
    }
}

TEST_F(FieldTest, TargetGroupIsTheSideOfTheNodeOrTheOther) {
    Field f;
    EXPECT_EQ(f.ext->getTargetGroup(f.hero, false), f.teammate);
    EXPECT_EQ(f.ext->getTargetGroup(f.hero, true), f.enemy);
    EXPECT_EQ(f.ext->getTargetGroup(f.foe, false), f.enemy);
    EXPECT_EQ(f.ext->getTargetGroup(f.foe, true), f.teammate);
    // The background belongs to neither side, so it has no group, and a null node gives null as
    // well.
    EXPECT_EQ(f.ext->getTargetGroup(f.bg, false), nullptr);
    EXPECT_EQ(f.ext->getTargetGroup(nullptr, true), nullptr);
    // A value that is not a number and an attribute name the extension does not know are both
    // refused with false.
    EXPECT_FALSE(f.ext->setLayoutAttribute("finalScale", "big"));
    EXPECT_FALSE(f.ext->setLayoutAttribute("speed", "1"));
}

namespace {

// The preview over a field, with effects of known schedules: "prep" triggers after `prepare_trigger`, the
// bundle after 0.2 s and the hit after 0.1 s; every effect lasts 0.3 s past its trigger.
class PreviewTest : public FieldTest {
  protected:
    void SetUp() override {
        FieldTest::SetUp();
        // Effects are made in code and the path alone sets their times, so no asset is needed. A
        // path with neither "prep" nor "bundle" in it, such as "skill", triggers after 0.1 s. The
        // loader reads prepare_trigger when it makes an effect, so a test may still change it
        // before it starts the preview.
        Tavrel::UIParticleSystemManager::setLoader([this](const std::string& path) -> engine::Node* {
            engine::Node* n = engine::Node::create(path);
            auto* s = n->addComponent<Tavrel::UIParticleSystemSchedule>();
            s->triggerDelay = path.find("prep") != std::string::npos     ? prepare_trigger
                              : path.find("bundle") != std::string::npos ? 0.2f
                                                                         : 0.1f;
            s->destroyDelay = s->triggerDelay + 0.3f;
            return n;
        });
        auto* ps = engine::Node::create("psm", f.root);
        manager = ps->addComponent<Tavrel::UIParticleSystemManager>();
        // Effects go under this node, and effectsNamed looks for them among its direct children.
        manager->PSRoot = ps;
        engine::Node::create("Foe2", f.enemy);
        engine::Node::create("Foe3", f.enemy);
        auto* caster = engine::Node::create("Caster", f.hero);
        test_ext = engine::Node::create("TestExtension", f.root)->addComponent<PSM_TestExtension>();
        test_ext->setLayoutAttribute("enemy", "Enemies");
        p = caster->addComponent<TestP>();
        // Targets are split by "|" and each reads name:bundle:hit. Foe3 has neither effect and so
        // covers a target with nothing to wait for.
        p->setLayoutAttribute("targets", "Foe:bundle:hit|Foe2:bundle:hit|Foe3::");
        p->setLayoutAttribute("delay", "0.1");
    }
    // Inactive nodes are left out, so only effects that are still showing are counted.
    std::vector<engine::Node*> effectsNamed(const std::string& part) const {
        std::vector<engine::Node*> out;
        for (std::size_t i = 0; i < manager->PSRoot->childCount(); ++i)
            if (manager->PSRoot->child(i)->name().find(part) != std::string::npos &&
                manager->PSRoot->child(i)->activeSelf())
                out.push_back(manager->PSRoot->child(i));
        return out;
    }
    float prepare_trigger = 0.5f;
    Field f;
    Tavrel::UIParticleSystemManager* manager = nullptr;
    PSM_TestExtension* test_ext = nullptr;
    TestP* p = nullptr;
};

}  // namespace

TEST_F(PreviewTest, WithoutPrepareOrSkillTheWavesStartAtOnceAndEachRestartsTheCount) {
    p->setLayoutAttribute("repeatDelayList", "0|0.5");
    p->setLayoutAttribute("needScreenShake", "true");
    engine::PointerEventData tap;
    p->onPointerClick(tap);
    EXPECT_EQ(manager->getCurrentRenderLayer(), TestP::kDefaultLayer);
    EXPECT_EQ(effectsNamed("bundle").size(), 1u) << "the first target at once, the next ones staggered";
    EXPECT_EQ(p->finishCount(), 0);
    // Targets start at 0, 0.1 and 0.2 s, and a bundle triggers 0.2 s after its start. Foe and Foe3
    // are therefore both counted at 0.2 s and Foe2 at 0.3 s.
    frames(0.25);
    EXPECT_EQ(p->finishCount(), 2) << "the first bundle and the target without one";
    frames(0.1);
    EXPECT_EQ(p->finishCount(), 3);
    EXPECT_TRUE(test_ext->shaking()) << "a hit shakes the field";
    // It is now 0.55 s, just past the start of the second wave at 0.5 s. Its last bundle triggers
    // at 0.5 + 0.3 = 0.8 s, before the next check at 0.95 s.
    frames(0.2);
    EXPECT_EQ(p->finishCount(), 0) << "the second wave starts counting afresh";
    frames(0.4);
    EXPECT_EQ(p->finishCount(), 3);
    frames(1);
}

TEST_F(PreviewTest, TheZoomBeginsBeforeThePrepareTriggersAndEndsAfterTheLastHitOfAWave) {
    p->setLayoutAttribute("prepareEffect", "prep");
    p->setLayoutAttribute("skillEffect", "skill");
    p->setLayoutAttribute("needAdjustTargetPosition", "true");
    p->doTest();
    // The prepare triggers at 0.5 s and the zoom leads it by 0.2 s, so it is due at 0.3 s: not
    // begun at 0.2 s, begun at 0.4 s.
    frames(0.2);
    EXPECT_FALSE(test_ext->shapeshifted()) << "0.2 s before the prepare's trigger";
    frames(0.2);
    EXPECT_TRUE(test_ext->shapeshifted());
    frames(0.9);
    EXPECT_NEAR(f.enemy->localScale().x, 0.85f, 1e-4) << "zoomed in until every bundle of the wave triggered";
    frames(0.9);
    EXPECT_FALSE(test_ext->shapeshifted());
    EXPECT_NEAR(f.enemy->localScale().x, 1, 1e-4);
    EXPECT_NEAR(f.enemy->localPosition().y, 400, 1e-3);
}

TEST_F(PreviewTest, APrepareThatTriggersTooSoonLogsAndDoesNotZoom) {
    // A trigger at 0.2 s leaves no time ahead of the zoom's lead of 0.2 s.
    prepare_trigger = 0.2f;
    p->setLayoutAttribute("prepareEffect", "prep");
    p->setLayoutAttribute("needAdjustTargetPosition", "true");
    // The error count is not reset between tests, so the check compares it with its value before
    // the run.
    const int errors = engine::log::errorCount();
    p->doTest();
    EXPECT_EQ(engine::log::errorCount(), errors + 1);
    frames(1.5);
    EXPECT_FALSE(test_ext->shapeshifted());
    EXPECT_NEAR(f.enemy->localScale().x, 1, 1e-4);
}

TEST_F(PreviewTest, WithoutScreenShakeAHitShakesItsTargetAndPutsItBack) {
    p->setLayoutAttribute("needTargetShake", "true");
    const glm::vec2 rest = f.foe->anchoredPosition();
    p->doTest();
    // Foe's bundle triggers at 0.2 s and its hit 0.1 s later, at 0.3 s, so its shake is under way
    // at 0.4 s.
    frames(0.4);
    EXPECT_FALSE(test_ext->shaking()) << "the field stays still";
    EXPECT_NE(f.foe->anchoredPosition(), rest) << "the first target shakes on its hit";
    frames(1);
    EXPECT_EQ(f.foe->anchoredPosition(), rest);
}
