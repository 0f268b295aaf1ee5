#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/StartOver.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Global.h"
#include "framework/core/HiddenLayer.h"
#include "framework/core/LeastRecentlyUsed.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/SceneObjectPool.h"

using namespace Tavrel;
using engine::Node;

namespace {

struct Cell : engine::Cloneable<Cell> {
    int value = 0;
};

struct Hooks : engine::Object {
    std::vector<std::string> log;
    void instance(Cell*) { log.push_back("instance"); }
    void spawn(Cell*) { log.push_back("spawn"); }
    void despawn(Cell*) { log.push_back("despawn"); }
};

void frame() { engine::World::instance().frame(); }

}  // namespace

// The layout-node form finds the nearest ancestor of that name and gives its layout node, or nothing when that
// ancestor has none, even with a laid-out ancestor of the same name further up.
TEST(SceneObjectEx, FindParentOfALayoutNode) {
    using engine::RectTransform;
    Node* outer = Node::create("Root");
    RectTransform* outerRect = outer->addComponent<RectTransform>();
    Node* plain = Node::create("Root", outer);
    Node* panel = Node::create("Panel", plain);
    RectTransform* panelRect = panel->addComponent<RectTransform>();
    Node* cell = Node::create("Root", panel);
    RectTransform* cellRect = cell->addComponent<RectTransform>();
    RectTransform* itemRect = Node::create("Item", outer)->addComponent<RectTransform>();
    struct Case {
        const RectTransform* from;
        const char* name;
        RectTransform* expected;
    };
    for (const Case& c :
         {Case{itemRect, "Root", outerRect}, Case{cellRect, "Panel", panelRect}, Case{cellRect, "Root", nullptr},
          Case{panelRect, "Root", nullptr}, Case{cellRect, "None", nullptr}, Case{outerRect, "Root", nullptr},
          Case{nullptr, "Root", nullptr}})
        EXPECT_EQ(SceneObjectEx::FindParent(c.from, c.name), c.expected)
            << (c.from ? c.from->node()->name() : std::string("null")) << " -> " << c.name;
    outer->destroyImmediate();
}

TEST(SceneObjectEx, PlacementScaleAndSearch) {
    Node* root = Node::create("Root");
    Node* a = Node::create("a", root);
    Node* deep = Node::create("x", Node::create("b", a));
    Node* direct = Node::create("x", root);
    EXPECT_EQ(SceneObjectEx::FindRecursively(root, "x"), direct) << "a direct child wins";
    EXPECT_EQ(SceneObjectEx::FindRecursively(a, "x"), deep);
    EXPECT_EQ(SceneObjectEx::FindParent(deep, "Root"), root);
    EXPECT_EQ(SceneObjectEx::FindParent(root, "Root"), nullptr) << "never the node itself";

    Node* second = Node::create("second", deep);
    Node::create("zero", deep);
    Node::create("one", deep);
    Node* two = Node::create("two", deep);
    Node* leaf = Node::create("leaf", Node::create("mid", two));
    Node::create("leaf", second);
    EXPECT_EQ(SceneObjectEx::FindByKeyPath({"Root", "a", "x", "3", "leaf"}), leaf);
    EXPECT_EQ(SceneObjectEx::FindByKeyPath({"x", "3", "leaf"}, a), leaf);
    EXPECT_EQ(SceneObjectEx::FindByKeyPath({"x", "9"}, a), nullptr);
    EXPECT_EQ(SceneObjectEx::FindByKeyPath({}), nullptr);

    Node* child = Node::create("c", root);
    child->setLocalPosition({5, 6});
    child->setLocalScale(2.0f);
    SceneObjectEx::AddChildAndResetLocal(root, child);
    EXPECT_EQ(child->localScale().x, 2.0f) << "already under it: unchanged";
    SceneObjectEx::AddChildAndResetLocal(a, child);
    EXPECT_EQ(child->localPosition(), glm::vec2(0, 0));
    EXPECT_EQ(child->localScale().x, 1.0f);

    SceneObjectEx::SetScale(child, false);
    EXPECT_FALSE(SceneObjectEx::IsScaleVisible(child));
    SceneObjectEx::ScaleReverse(child);
    EXPECT_TRUE(SceneObjectEx::IsScaleVisible(child));
    EXPECT_EQ(child->localScale().x, 1.0f);

    Cell* cell = SceneObjectEx::AddComponentIfNeeded<Cell>(child);
    EXPECT_EQ(SceneObjectEx::AddComponentIfNeeded<Cell>(child), cell);
    EXPECT_EQ(child->componentCount(), 1u);
    child->setActive(false);
    auto task = []() -> engine::Task { co_return; };
    EXPECT_FALSE(SceneObjectEx::StartFrameTaskSafe(cell, task()).valid());
}

TEST(SceneObjectEx, GraphicsSwitchDownTheTreeAndSpritesCoverTheTexture) {
    Node* root = Node::create("Root");
    auto* top = root->addComponent<engine::Image>();
    auto* below = Node::create("b", Node::create("a", root))->addComponent<engine::Image>();
    SceneObjectEx::SetRenderEnable(root, false, false);
    EXPECT_FALSE(top->enabled());
    EXPECT_TRUE(below->enabled()) << "not recursive";
    SceneObjectEx::SetRenderEnable(top, false);
    EXPECT_FALSE(below->enabled());
    SceneObjectEx::SetRenderEnable(root, true);
    EXPECT_TRUE(top->enabled() && below->enabled());

    EXPECT_FALSE(SceneObjectEx::CreateSprite(nullptr));
    auto sprite = SceneObjectEx::CreateSprite(engine::Shared<engine::Texture>::make(8, 4));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->size(), glm::vec2(8, 4));
    EXPECT_EQ(sprite->pivot, glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->pixelsPerUnit, 100.0f);

    Node* gone = Node::create("gone");
    gone->destroyImmediate();
    EXPECT_FALSE(SceneObjectEx::IsNull(gone)) << "a plain pointer test";
    EXPECT_TRUE(SceneObjectEx::IsNull(nullptr));
}

TEST(SceneObjectPool, SpawnReuseAndGroups) {
    Hooks hooks;
    SceneObjectPool<Cell> pool({&hooks, &Hooks::instance}, {&hooks, &Hooks::spawn}, {&hooks, &Hooks::despawn});
    EXPECT_EQ(pool.Spawn(), nullptr) << "no template";
    EXPECT_TRUE(hooks.log.empty());

    Node* screen = Node::create("Screen");
    Node* tpl = Node::create("CellTpl", screen);
    tpl->addComponent<Cell>()->value = 7;
    pool.SetTemplateObjectTemplate(tpl);
    EXPECT_FALSE(tpl->activeSelf());
    pool.SetTemplateObjectTemplate(Node::create("Other", screen));  // refused
    EXPECT_EQ(pool.GetTemplateSceneObject(), tpl->getComponent<Cell>().get());

    Node* list = Node::create("List", screen);
    Cell* first = pool.Spawn(list, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->value, 7);
    EXPECT_EQ(first->node()->parent(), list);
    EXPECT_TRUE(first->node()->activeSelf());
    EXPECT_EQ(hooks.log, (std::vector<std::string>{"instance", "spawn"}));
    first->node()->setLocalScale(3.0f);
    pool.DespawnToHideLayer(first);
    EXPECT_EQ(first->node()->parent(), HiddenLayer::root());
    EXPECT_EQ(pool.Spawn(list, 2), first) << "reused without a new instance";
    EXPECT_EQ(first->node()->localScale().x, 1.0f);
    EXPECT_EQ(std::count(hooks.log.begin(), hooks.log.end(), "instance"), 1);

    Cell* second = pool.Spawn(list, 2);
    Cell* third = pool.Spawn(list, 2);
    EXPECT_EQ(pool.GetActive(2).size(), 3u);
    pool.Despawn(2);
    EXPECT_TRUE(pool.GetActive(2).empty());
    EXPECT_FALSE(pool.HasActive());

    // A second despawn is logged; the copy is still listed once.
    const int errors = engine::log::errorCount();
    pool.Despawn(second);
    EXPECT_EQ(engine::log::errorCount(), errors + 1);
    EXPECT_EQ(pool.inactiveCount(), 3u);

    // A parked copy destroyed by someone else is skipped: the two others come back, and one new copy is made in
    // its place. (Its address may be the destroyed one's again, so the count of new copies tells, not pointers.)
    third->node()->destroy();
    frame();
    hooks.log.clear();
    std::set<Cell*> spawned;
    for (int i = 0; i < 3; ++i) spawned.insert(pool.Spawn(list, 3));
    EXPECT_EQ(spawned.size(), 3u);
    EXPECT_EQ(std::count(hooks.log.begin(), hooks.log.end(), "instance"), 1);

    hooks.log.clear();
    pool.DespawnAllToHideLayer();
    EXPECT_EQ(hooks.log, (std::vector<std::string>(3, "despawn")));
    EXPECT_FALSE(pool.HasActive());
}

TEST(SceneObjectPool, PreheatAndUnload) {
    Hooks hooks;
    SceneObjectPool<Cell> pool({&hooks, &Hooks::instance});
    Node* tpl = Node::create("Tpl");
    tpl->addComponent<Cell>();
    pool.SetTemplateObjectTemplate(tpl);
    pool.Preheat(5);
    const std::size_t nodes = engine::World::instance().nodeCount();
    for (int i = 0; i < 5; ++i) pool.Spawn(nullptr, 0);
    EXPECT_EQ(engine::World::instance().nodeCount(), nodes) << "no more clones";
    EXPECT_TRUE(hooks.log.empty());
    Cell* kept = pool.Spawn(nullptr, 0);
    engine::Ref<Cell> ref(kept);
    pool.UnloadAllAsset();
    frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(pool.HasActive());
}

TEST(SceneObjectPool, AutoTemplateComesAndGoesWithTheUiLayer) {
    int loads = 0, unloads = 0;
    Node* screen = Node::create("CellScreen");
    screen->addComponent<Cell>();
    SceneObjectPoolAutoSetTemplate<Cell> pool(
        [&] {
            ++loads;
            return screen;
        },
        [&] { ++unloads; });
    ASSERT_NE(pool.Spawn(nullptr, 0), nullptr);
    EXPECT_EQ(loads, 1);
    pool.UnloadAllAsset();
    EXPECT_EQ(unloads, 1);
    ASSERT_NE(pool.Spawn(nullptr, 0), nullptr);
    EXPECT_EQ(loads, 2);
}

TEST(LeastRecentlyUsed, EvictsBeyondCapacity) {
    LeastRecentlyUsed<std::string, Cell> cache(2);
    auto make = [](const char* name) { return Node::create(name)->addComponent<Cell>(); };
    Cell* a = make("A");
    Cell* b = make("B");
    Cell* c = make("C");
    engine::Ref<Cell> refA(a), refB(b), refC(c);
    cache.AddToLru("A", a);
    cache.AddToLru("B", b);
    EXPECT_EQ(a->node()->parent(), HiddenLayer::root());
    cache.AddToLru("C", c);
    frame();
    EXPECT_FALSE(refA) << "the least recently added is destroyed";
    cache.Remove("B");
    cache.AddToLru("D", make("D"));
    frame();
    EXPECT_TRUE(refB && refC);
    EXPECT_TRUE(cache.Contains("C") && cache.Contains("D"));

    // Adding a cached key destroys the view passed in and moves the key to the front.
    Cell* duplicate = make("C2");
    engine::Ref<Cell> refDup(duplicate);
    cache.AddToLru("C", duplicate);
    cache.AddToLru("E", make("E"));
    frame();
    EXPECT_FALSE(refDup);
    EXPECT_TRUE(cache.Contains("C"));
    EXPECT_FALSE(cache.Contains("D"));

    LeastRecentlyUsed<int, Cell> none(0);
    Cell* gone = make("G");
    engine::Ref<Cell> refGone(gone);
    none.AddToLru(1, gone);
    frame();
    EXPECT_FALSE(refGone);
}

// What a screen parked or started for the whole game goes when the game starts over, not into the next start.
TEST(PersistentRoot, StartingOverTakesDownWhatHangsUnderIt) {
    Node* parked = Node::create("Parked");
    HiddenLayer::park(parked);
    engine::Ref<Node> parkedRef(parked);
    engine::Ref<Node> dispatcher(MainThreadDispatcher::node());
    ASSERT_TRUE(dispatcher);
    engine::startOver();
    EXPECT_FALSE(parkedRef) << "the hidden root went with what was parked under it";
    EXPECT_FALSE(dispatcher) << "the dispatcher went with its tasks";
    EXPECT_NE(MainThreadDispatcher::node(), nullptr) << "and is made afresh";
    EXPECT_FALSE(HiddenLayer::root()->activeSelf());
}
