/*
 * Checks how a spine figure is chosen, parked for reuse and pushed out of the cache, and how a
 * canvas changes its background. The fixture packs templates whose root node name tells the
 * variant, so a test sees which folder was used by reading the name of the node it gets. Figures
 * come from getSpine under the parent node and go back through destroySpine, which parks or
 * destroys them. Destroyed nodes are checked after a frame has run, through engine::Ref handles
 * that turn false once the node is gone.
 */
#include <gtest/gtest.h>

#include "TestContent.h"
#include "engine/core/Factory.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/assets/AssetsHost.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/SpineManager.h"
#include "framework/ui/LayerManager.h"

using namespace Tavrel;

namespace {

// Records what getSpine applied to the figure, the last material and whether idle was played, so
// tests can check it without a real skeleton.
struct FakeHero : engine::Cloneable<FakeHero>, ISpineHero {
    SpineMaterialType material = SpineMaterialType::UI_DEFAULT;
    bool idle = false;
    void setMaterial(SpineMaterialType type) override { material = type; }
    void playIdle() override { idle = true; }
};
// The name must equal the component name stored by figure(), since instancing a template finds the
// component type by it.
const engine::Registered<engine::Component, FakeHero> kHero{"SpineHero"};

struct Review : IReviewFlag {
    bool IsReview() const override { return true; }
};

// The variant becomes the root node's name, which variant() reads back from the instance.
std::string figure(const std::string& variant) {
    return engine::encodeTemplate({variant, true, {{"SpineHero", {}}}, {}});
}

class SpineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The same file name lies in the high, low and teen folders, so only the choice of folder
        // decides which text a test reads back.
        c.asset(std::string(SpineManager::kHighFolder) + "Spine_a.objecttemplate", engine::AssetKind::Template,
                figure("high"));
        c.asset(std::string(SpineManager::kLowFolder) + "Spine_a.objecttemplate", engine::AssetKind::Template,
                figure("low"));
        c.asset(std::string(SpineManager::kTeenFolder) + "Spine_a.objecttemplate", engine::AssetKind::Template,
                figure("teen"));
        c.asset(SpineManager::kFallback, engine::AssetKind::Template, figure("fallback"));
        // h0 to h11 exist in the high folder alone. The cache test needs eleven different keys, h0
        // to h10, to go one beyond a size of 10.
        for (int i = 0; i < 12; ++i)
            c.asset(std::string(SpineManager::kHighFolder) + "Spine_h" + std::to_string(i) + ".objecttemplate",
                    engine::AssetKind::Template, figure("h"));
        // Only "a" is listed as having a low variant, so a low request for any of the h figures is
        // served from the high folder.
        c.text("Assets/GameRes/Dat/file/SpineFileList.bytes", "Spine_a.objecttemplate\n");
        c.asset("Assets/GameRes/DungeonMap@/cave.objecttemplate", engine::AssetKind::Template,
                engine::encodeTemplate({"cave", true, {{"AnimatorList", {}}}, {}}));
        c.write();
        AssetsLoadManager::Instance().Initialize(AssetMode::ASSET_BUNDLE);
        parent = engine::Node::create("Canvas");
    }
    // The hero must be a live FakeHero: the cast gives null for anything else, and the result is
    // used at once.
    static std::string variant(ISpineHero* hero) { return dynamic_cast<FakeHero*>(hero)->node()->name(); }
    void frame() { engine::World::instance().frame(); }

    testcontent::Content c;
    engine::Node* parent = nullptr;
    SpineManager& m = SpineManager::getInstance();
};

TEST_F(SpineTest, VariantsAndFallback) {
    ISpineHero* low = m.getSpine("a", parent, true, SpineMaterialType::GRAY, true);
    ASSERT_TRUE(low);
    EXPECT_EQ(variant(low), "low");
    EXPECT_EQ(dynamic_cast<FakeHero*>(low)->material, SpineMaterialType::GRAY);
    EXPECT_TRUE(dynamic_cast<FakeHero*>(low)->idle);
    EXPECT_EQ(dynamic_cast<FakeHero*>(low)->node()->parent(), parent);

    ISpineHero* noLow = m.getSpine("h1", parent, false, SpineMaterialType::NOMRAL, true);
    EXPECT_EQ(variant(noLow), "h") << "not in the low list: the high variant";
    // The cache key follows the quality asked for, not the variant found: h1 came from the high
    // folder but is kept as low_h1.
    EXPECT_EQ(SpineManager::cacheKey(noLow->spine_name, noLow->low_quality), "low_h1");

    ISpineHero* missing = m.getSpine("nobody", parent);
    EXPECT_EQ(variant(missing), "fallback");
    // The fallback figure carries the requested name, not a name of its own.
    EXPECT_EQ(missing->spine_name, "nobody");
    const int errors = engine::log::errorCount();
    EXPECT_EQ(m.getSpine("", parent), nullptr) << "an empty name names no figure: none stands in";
    EXPECT_EQ(engine::log::errorCount(), errors) << "and nothing failed";

    Review review;
    AssetsHost::setReviewFlag(&review);
    // Low quality is asked for and "a" is in the low list, but the review flag wins and the teen
    // figure is shown.
    EXPECT_EQ(variant(m.getSpine("a", parent, true, SpineMaterialType::NOMRAL, true)), "teen");
    // The host was given a pointer to a local object, so the flag is cleared before that object
    // goes out of scope.
    AssetsHost::setReviewFlag(nullptr);
}

TEST_F(SpineTest, ReleasedFiguresAreParkedAndTheOldestBeyondTheSizeIsDestroyed) {
    LayerManager::instance().resetLayers();
    SpineManager::Initialize(10);
    ISpineHero* first = m.getSpine("h0", parent);
    ISpineHero* second = m.getSpine("h0", parent);
    engine::Ref<engine::Node> firstNode = dynamic_cast<FakeHero*>(first)->node();
    engine::Ref<engine::Node> secondNode = dynamic_cast<FakeHero*>(second)->node();
    // destroySpine takes the pointer by reference and sets it to null, so the node handles have to
    // be taken before this call.
    SpineManager::destroySpine(first);
    EXPECT_EQ(first, nullptr);
    SpineManager::destroySpine(second);
    frame();
    EXPECT_TRUE(firstNode) << "the first stays parked";
    EXPECT_FALSE(secondNode) << "a second of the same key is destroyed";
    EXPECT_EQ(firstNode->parent(), LayerManager::instance().getLayer(LayerType::HIDE)) << "the UI's hidden layer";

    std::vector<engine::Ref<engine::Node>> nodes;
    // Ten more keys join the parked h0, eleven in all against a size of 10. h0 was parked first,
    // so it is the one destroyed and ten remain.
    for (int i = 1; i <= 10; ++i) {
        ISpineHero* h = m.getSpine("h" + std::to_string(i), parent);
        nodes.emplace_back(dynamic_cast<FakeHero*>(h)->node());
        SpineManager::destroySpine(h);
    }
    frame();
    EXPECT_FALSE(firstNode) << "the eleventh key pushes out the least recent";
    EXPECT_EQ(SpineManager::cache()->Count(), 10u);

    // Making a figure whose key is parked drops the parked copy, and it must not linger hidden.
    engine::Ref<engine::Node> parked = nodes[9];
    // The loop started at h1, so nodes[9] is h10. Taking its key out of the cache brings the count
    // from 10 down to 9.
    m.getSpine("h10", parent);
    frame();
    EXPECT_FALSE(parked);
    EXPECT_EQ(SpineManager::cache()->Count(), 9u);
}

TEST_F(SpineTest, BackgroundsPerCanvas) {
    DynamicBackgroundManager::Initialize(4);
    AnimatorList* animators = nullptr;
    EXPECT_TRUE(DynamicBackgroundManager::SetBg("cave", parent, true, &animators));
    EXPECT_TRUE(animators);
    engine::Ref<engine::Node> shown = DynamicBackgroundManager::shown(parent);
    // An empty name clears the canvas: the result is false, nothing is shown, and the old
    // background moves to the cache under its own name.
    EXPECT_FALSE(DynamicBackgroundManager::SetBg("", parent, false, &animators));
    EXPECT_FALSE(DynamicBackgroundManager::shown(parent));
    EXPECT_TRUE(DynamicBackgroundManager::cache()->Contains("cave"));
    // A name without a template also returns false, and the parked "cave" is not disturbed by it.
    EXPECT_FALSE(DynamicBackgroundManager::SetBg("nowhere", parent, false, &animators));
    EXPECT_TRUE(shown) << "parked, not destroyed";
}

}  // namespace
