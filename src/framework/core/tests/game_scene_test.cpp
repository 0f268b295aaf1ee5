/*
 * Checks the order of hooks as scenes are pushed, popped and replaced on a stack, and the way a
 * module preloads its requests and reports progress. Scenes write to one shared list of hook
 * names, while modules keep a log of their own. Asset loading is replaced by callbacks that the
 * test completes by hand, so each stage can be seen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/GameScene.h"

using namespace Tavrel;

namespace {

// Shared by every scene type, so a test clears it before the steps it wants to compare.
std::vector<std::string> hooks;

// The character makes each scene a separate type, so getComponent can tell A from B although they
// share one body.
template <char Name>
struct Scene : GameSceneBase {
    std::string n = std::string(1, Name);
    void OnCreate(const engine::Any&) override { hooks.push_back(n + ".OnCreate"); }
    void OnPush(const engine::Any&) override { hooks.push_back(n + ".OnPush"); }
    void OnPushEnd(const engine::Any&) override { hooks.push_back(n + ".OnPushEnd"); }
    void OnPop() override {
        GameSceneBase::OnPop();
        hooks.push_back(n + ".OnPop");
    }
    void OnPopEnd() override { hooks.push_back(n + ".OnPopEnd"); }
    void OnBecameBack() override { hooks.push_back(n + ".OnBecameBack"); }
    // Records the parameter too, or nothing after the colon when it is not a string.
    void OnBecameFront(const engine::Any& param) override {
        hooks.push_back(n + ".OnBecameFront:" + param.getOr<std::string>(""));
    }
    bool isModuleLoaded() const override { return true; }
};
using A = Scene<'A'>;
using B = Scene<'B'>;

}  // namespace

TEST(GameSceneManager, PushPopAndReplaceHooks) {
    hooks.clear();  // an earlier case's scenes were popped when it ended
    GameSceneManager& manager = *GameSceneManager::Instance();
    manager.Push<A>(std::string("a-param"));
    manager.Push<B>();
    manager.Pop();
    // A goes back before B sees any hook, and returns to the front only after B has finished
    // popping. It then gets the parameter it was first pushed with.
    EXPECT_EQ(hooks, (std::vector<std::string>{"A.OnCreate", "A.OnPush", "A.OnPushEnd", "A.OnBecameBack", "B.OnCreate",
                                               "B.OnPush", "B.OnPushEnd", "B.OnPop", "B.OnPopEnd",
                                               "A.OnBecameFront:a-param"}));
    hooks.clear();
    manager.Push<A>();
    EXPECT_TRUE(hooks.empty()) << "the top scene is never pushed on itself";

    manager.Push<B>();
    manager.Push<A>();  // allowed: A is not on top; its component is reused
    // The stack is A, B, A: depth counts entries, not components.
    EXPECT_EQ(manager.depth(), 3u);
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "A.OnCreate"), 0);

    hooks.clear();
    manager.ReplaceScene<B>();
    // Only the top entry changes, so the B below gets no front or back hook. B's component already
    // exists, so there is no OnCreate. The stack is now A, B, B.
    EXPECT_EQ(hooks, (std::vector<std::string>{"A.OnPop", "A.OnPopEnd", "B.OnPush", "B.OnPushEnd"}));
    EXPECT_EQ(manager.prevGameScene.get(), manager.node()->getComponent<A>().get());
    EXPECT_EQ(manager.Peek(), manager.node()->getComponent<B>().get());

    manager.Pop();
    manager.Pop();
    manager.Pop();
    manager.Pop();  // empty: nothing
    EXPECT_EQ(manager.Peek(), nullptr);
}

namespace {
struct TestModule : ModuleBase {
    std::vector<std::string> log;
    void _OnLoadStart() override { log.push_back("start"); }
    // Progress is a fraction; scaling by 300 turns thirds into 100, 200 and 300. Adding 0.5
    // rounds, since the cast alone could turn 199.99 into 199.
    void _OnLoading(float progress) override { log.push_back(std::to_string(int(progress * 300 + 0.5f))); }
    void _OnLoadEnd() override {
        ModuleBase::_OnLoadEnd();
        log.push_back("end");
    }
};
}  // namespace

TEST(ModuleBase, PreloadsOnceWithProgressAndTheLatestCallback) {
    std::vector<std::function<void(engine::Node*)>> pending;
    std::vector<std::string> effects;
    // Holds each completion callback instead of calling it, so the test decides when and with what
    // result a load ends.
    ModuleBase::setTemplateLoader(
        [&](const std::string&, std::function<void(engine::Node*)> done) { pending.push_back(std::move(done)); });
    ModuleBase::setEffectPreloader([&](const std::string& path) { effects.push_back(path); });

    TestModule module;
    int received = 0;
    for (const char* path : {"a", "b", "c"})
        module.addRequest(path, [&](const AssetLoadInfo& info) { received += info.asset ? 1 : 0; });
    int first = 0, second = 0;
    module.Init([&] { ++first; });
    module.Init([&] { ++second; });
    ASSERT_EQ(pending.size(), 3u) << "a second Init while loading starts nothing";
    EXPECT_EQ(effects.size(), 9u);
    EXPECT_EQ(effects[0], "Assets/GameRes/EffObjectTemplates/Skill/attack_act.objecttemplate");

    engine::Node* screen = engine::Node::create("Screen");
    pending[0](screen);
    // Progress still moves to 200, but received is not raised because the asset is null.
    pending[1](nullptr);  // a failure is logged and counted
    pending[2](screen);
    EXPECT_EQ(module.log, (std::vector<std::string>{"start", "100", "200", "300", "end"}));
    // The second Init replaced the waiting callback, so the first is never called.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(received, 2);
    EXPECT_TRUE(module.is_loaded());

    int third = 0;
    module.Init([&] { ++third; });
    EXPECT_EQ(third, 1) << "after loading the callback runs before Init returns";

    TestModule empty;
    int done = 0;
    // With no requests there is nothing to wait for, so the callback runs inside Init.
    empty.Init([&] { ++done; });
    EXPECT_EQ(done, 1);
}
