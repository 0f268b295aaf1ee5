/*
 * Checks how instances of an object template are made and counted, and when the template is let
 * go. The fixture packs one template, and tests ask ObjectTemplateLoadManager for instances either
 * at once or through a callback. Each live instance holds a reference, clones included, and
 * destroying the last one releases the template, its asset and its bundle. Destruction and
 * asynchronous loading move on in frame(), so counts are checked after it has run.
 */
#include <gtest/gtest.h>

#include <thread>

#include "TestContent.h"
#include "engine/assets/TemplateInstance.h"
#include "engine/core/Factory.h"
#include "engine/core/World.h"
#include "framework/assets/AssetBundleLoadManager.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/ObjectTemplateLoadManager.h"

using namespace Tavrel;
using testcontent::Content;
using testcontent::LogCatcher;

namespace {

// Keeps a copy of the colour as it was in awake(), which shows whether the stored fields were read
// before that hook ran.
struct Sparkle : engine::Cloneable<Sparkle>, engine::StoredFields {
    std::string colour;
    bool awoke = false;
    std::string colourAtAwake;
    void readFields(const engine::TemplateComponent& stored) override {
        if (auto* c = stored.field("colour")) colour = *c;
    }
    void awake() override {
        awoke = true;
        colourAtAwake = colour;
    }
};
const engine::Registered<engine::Component, Sparkle> kSparkle{"Sparkle"};

// Collects the nodes in the order the callbacks deliver them, so a dropped or merged request shows
// up as a missing entry.
struct Owner : engine::Object {
    std::vector<engine::Node*> got;
    void onLoaded(const std::string&, engine::Node* node) { got.push_back(node); }
};

constexpr const char* kFx = "Assets/GameRes/Fx/Star.objecttemplate";

class TemplateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::TemplateNode root{"Star", true, {{"Sparkle", {{"colour", "gold"}}}}, {{"Tail", true, {}, {}}}};
        c.asset(kFx, engine::AssetKind::Template, engine::encodeTemplate(root));
        c.write();
        AssetsLoadManager::Instance().Initialize(AssetMode::ASSET_BUNDLE);
    }
    // Steps the world first, so that destroyed nodes are gone, and then lets the loader do its own
    // update.
    void frame() {
        engine::World::instance().frame();
        AssetsLoadManager::Instance().Update();
    }
    Content c;
    ObjectTemplateLoadManager& m = ObjectTemplateLoadManager::Instance();
};

TEST_F(TemplateTest, OneReferencePerLiveInstanceAndReleaseWithTheLast) {
    engine::Node* a = m.LoadSync(kFx);
    engine::Node* b = m.LoadSync(kFx);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(m.refCount(kFx), 2);
    EXPECT_EQ(a->getComponent<Sparkle>()->colour, "gold");
    ASSERT_TRUE(a->child("Tail"));

    engine::Node* copy = a->clone(nullptr);
    EXPECT_EQ(m.refCount(kFx), 3) << "a clone by the engine's own operation counts";
    copy->destroy();
    a->destroy();
    frame();
    // Three instances less the destroyed copy and a leave only b.
    EXPECT_EQ(m.refCount(kFx), 1);
    EXPECT_EQ(AssetsLoadManager::Instance().refCount(kFx), 1);
    b->destroy();
    frame();
    frame();
    // The count -1 means that the template is no longer held at all, which differs from an entry
    // with a count of zero.
    EXPECT_EQ(m.refCount(kFx), -1);
    EXPECT_EQ(AssetsLoadManager::Instance().refCount(kFx), -1);
    EXPECT_EQ(AssetBundleLoadManager::Instance().stage("assets/gameres/fx.ab"), AssetBundleLoadManager::Stage::Unknown);
}

TEST_F(TemplateTest, InactiveParentStillGetsAnAwakeInstanceWithItsFields) {
    engine::Node* parent = engine::Node::create("Hidden");
    // A node under an inactive parent would not normally awake; the manager still has to deliver
    // an instance whose awake() has run.
    parent->setActive(false);
    engine::Node* star = m.LoadSync(kFx, parent);
    ASSERT_TRUE(star);
    EXPECT_EQ(star->parent(), parent);
    auto sparkle = star->getComponent<Sparkle>();
    EXPECT_TRUE(sparkle->awoke);
    EXPECT_EQ(sparkle->colourAtAwake, "gold") << "creation hooks see the stored fields";
    parent->destroy();
    frame();
    EXPECT_EQ(m.refCount(kFx), -1) << "destroying the parent destroys the instance";
}

TEST_F(TemplateTest, AsyncRequestsEachGetTheirInstance) {
    Owner owner;
    engine::Node* parent = engine::Node::create("Parent");
    ObjectTemplateLoadManager::ObjectTemplateLoadCallback cb{&owner, &Owner::onLoaded};
    m.LoadAsync(kFx, cb, parent);
    m.LoadAsync(kFx, cb, parent);
    engine::Node* now = m.LoadSync(kFx, parent);
    ASSERT_TRUE(now) << "a pending template still serves a synchronous request";
    // The wait is limited to 500 turns, so a lost callback fails the check below instead of
    // hanging the test.
    for (int i = 0; i < 500 && owner.got.size() < 2; ++i) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(owner.got.size(), 2u) << "equal callbacks do not collapse";
    // Two asynchronous instances and the synchronous one make three.
    EXPECT_EQ(m.refCount(kFx), 3);
    m.LoadAsync(kFx, cb, parent);
    EXPECT_EQ(owner.got.size(), 3u) << "a loaded template answers before LoadAsync returns";
    EXPECT_EQ(owner.got.back()->parent(), parent);
}

TEST_F(TemplateTest, MissingTemplateGivesNoInstanceAndIsNotRetried) {
    LogCatcher log;
    EXPECT_FALSE(m.LoadSync("Assets/GameRes/Fx/None.objecttemplate"));
    EXPECT_FALSE(m.LoadSync("Assets/GameRes/Fx/None.objecttemplate"));
    // Failed requests are counted too, hence 2, while the single log line shows that the second
    // request did not try the load again.
    EXPECT_EQ(m.refCount("Assets/GameRes/Fx/None.objecttemplate"), 2);
    EXPECT_EQ(log.count("[ObjectTemplate] [LoadManager] Asset is null: Assets/GameRes/Fx/None.objecttemplate"), 1);
}

}  // namespace
