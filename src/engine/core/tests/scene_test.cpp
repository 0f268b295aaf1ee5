// Scene tree: hooks, activation, clone, placement and frame tasks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Node.h"
#include "engine/core/Task.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Shared by the probes of all tests here, so a test that reads it clears it first.
std::vector<std::string> trace;

// Writes each hook it receives to the trace under its label. awake also writes value, which lets
// the clone test see whether fields were copied before that hook ran.
struct Probe : Cloneable<Probe> {
    std::string label;
    int value = 0;
    Ref<Node> peer;
    Probe() { wantUpdate(true); }
    void awake() override { trace.push_back(label + ":awake:" + std::to_string(value)); }
    void onEnable() override { trace.push_back(label + ":enable"); }
    void start() override { trace.push_back(label + ":start"); }
    void update() override { trace.push_back(label + ":update"); }
    void onDisable() override { trace.push_back(label + ":disable"); }
    void onDestroy() override { trace.push_back(label + ":destroy"); }
    // Without this a copied peer would still point into the original tree; the map swaps it for
    // the matching node of the copy.
    void remapRefs(const CloneMap& map) override { map.remap(peer); }
};

// Hides its target from its start().
struct Hider : Component {
    Ref<Node> target;
    void start() override { target->setActive(false); }
};

// Screen-like kinds whose copies start as fresh instances, one derived from the other.
struct FreshProbe : FreshCloneable<FreshProbe, Probe> {};
struct FreshProbeSub : FreshCloneable<FreshProbeSub, FreshProbe> {};

void frame() { World::instance().frame(); }

}  // namespace

TEST(Scene, HooksRunInOrderAndWaitForActivation) {
    trace.clear();
    Node* parent = Node::create("parent");
    // Hidden before the component is added, so that awake and enable have to wait for the parent
    // and not for the child's own flag.
    parent->setActive(false);
    Node* child = Node::create("child", parent);
    auto* p = child->addComponent<Probe>();
    p->label = "p";
    EXPECT_TRUE(trace.empty()) << "creation hooks wait until the node is active in the hierarchy";
    parent->setActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"p:awake:0", "p:enable"}));
    // One frame gives both the start and the first update, in that order, so start lands at index
    // 2 behind awake and enable.
    frame();
    EXPECT_EQ(trace.back(), "p:update");
    EXPECT_EQ(trace[2], "p:start");
    parent->setActive(false);
    EXPECT_EQ(trace.back(), "p:disable");
    trace.clear();
    frame();
    EXPECT_TRUE(trace.empty()) << "inactive components are not updated";
    parent->destroy();
    frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"p:destroy"}));
}

// A component waits for start() only while it can start: one enabled and then hidden (a cached screen, a pooled
// cell) leaves the list at once, however often it is shown and hidden, and starts once when it is next shown.
TEST(Scene, HiddenComponentsLeaveTheStartListAndStartOnceWhenShown) {
    // Lets components left by earlier tests start first, so the count taken next is a steady
    // baseline.
    frame();
    World& world = World::instance();
    std::size_t before = world.pendingStartCount();
    trace.clear();
    Node* cached = Node::create("cached");
    auto* p = cached->addComponent<Probe>();
    p->label = "p";
    Node* hiddenChild = Node::create("hidden-child", cached);
    // Must come before the component is added, or h would join the start list too and the count
    // would be before + 2.
    hiddenChild->setActive(false);
    hiddenChild->addComponent<Probe>()->label = "h";
    EXPECT_EQ(world.pendingStartCount(), before + 1) << "a component under a hidden node cannot start";
    for (int i = 0; i < 50; ++i) {
        cached->setActive(false);
        EXPECT_EQ(world.pendingStartCount(), before) << "round " << i;
        cached->setActive(true);
    }
    // The loop ends with the node shown and p waiting to start, so it is hidden once more before
    // any frame can run.
    cached->setActive(false);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(world.pendingStartCount(), before);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "p:start"), 0);

    // Shown again: p starts once, in enabling order behind one enabled before it; a start() that hides a later
    // component keeps it waiting for its next showing.
    Node* other = Node::create("other");
    other->addComponent<Probe>()->label = "o";
    // Enabled after o and before p and h, so its start() hides h while h is still waiting. The
    // turns are o, the hider, p, and then h, which is no longer on the list.
    other->addComponent<Hider>()->target = hiddenChild;
    cached->setActive(true);
    hiddenChild->setActive(true);
    trace.clear();
    frame();
    std::vector<std::string> starts;
    for (auto& t : trace)
        if (t.ends_with(":start")) starts.push_back(t);
    EXPECT_EQ(starts, (std::vector<std::string>{"o:start", "p:start"})) << "h was hidden before its turn";
    EXPECT_EQ(world.pendingStartCount(), before);
    // h goes back on the list because it never started. The hider has already had its one start(),
    // so nothing hides h this time.
    hiddenChild->setActive(true);
    trace.clear();
    frame();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "h:start"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "p:start"), 0) << "start runs once";
    cached->destroy();
    other->destroy();
    frame();
}

// Takes a handle on a node from its own onDestroy, when that node's life may already have ended.
struct LateWatcher : Component {
    // Kept as a raw pointer so that no handle on the node exists until onDestroy makes one.
    Node* watched = nullptr;
    bool sawAlive = true;
    void onDestroy() override { sawAlive = static_cast<bool>(Ref<Node>(watched)); }
};

// Teardown: before-destroy callbacks run once, deep in the subtree too; a handle first taken after a node's life
// ended tests false; a node with many components keeps them in order as they come and go.
TEST(Scene, TeardownTellsWhoAsksAndEndsEveryLife) {
    trace.clear();
    Node* root = Node::create("root");
    Node* child = Node::create("child", root);
    Node* grandchild = Node::create("grandchild", child);
    auto* anchor = Node::create("anchor")->addComponent<Probe>();
    int told = 0;
    // The owner sits in a separate tree, so the callback is still live when the grandchild goes;
    // an owner under root could be gone by then.
    grandchild->onBeforeDestroy({anchor, [&told] { ++told; }});
    auto* watcher = root->addComponent<LateWatcher>();
    watcher->watched = child;  // never watched before: its life ends before root's components leave
    for (const char* label : {"a", "b", "c", "d"}) root->addComponent<Probe>()->label = label;
    // Reads the labels in component order and passes over the watchers, which are not probes.
    auto labels = [root] {
        std::string out;
        for (std::size_t i = 0; i < root->componentCount(); ++i)
            if (auto* p = dynamic_cast<Probe*>(root->component(i))) out += p->label;
        return out;
    };
    EXPECT_EQ(labels(), "abcd");
    // The watcher was added first and holds index 0, so a is at 1 and b at 2.
    root->component(2)->destroy();  // b
    frame();
    EXPECT_EQ(labels(), "acd");
    root->addComponent<Probe>()->label = "e";
    EXPECT_EQ(labels(), "acde");
    EXPECT_EQ(root->getComponent<LateWatcher>().get(), watcher);

    bool watcherSawAlive = true;
    root->addComponent<LateWatcher>();  // reads the first watcher's finding before the memory goes
    // Carries the watcher's flag out to a local, since the watcher cannot be read once the frame
    // has freed it. It is added after the watcher because onDestroy runs in the order of adding,
    // so the flag is already written when this reads it.
    struct Reader : Component {
        LateWatcher* from = nullptr;
        bool* into = nullptr;
        void onDestroy() override { *into = from->sawAlive; }
    };
    auto* reader = root->addComponent<Reader>();
    reader->from = watcher;
    reader->into = &watcherSawAlive;
    // Drops the entries from creation and from b's removal, so that what follows is root's
    // teardown.
    trace.clear();
    root->destroy();
    frame();
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(watcherSawAlive) << "a node whose life ended is dead to a handle taken afterwards";
    std::vector<std::string> leaving;
    // The probes also update in the last frame, so the trace is cut down to the leaving hooks. The
    // expected list has all disables ahead of the first destroy.
    for (auto& t : trace)
        if (t.ends_with(":disable") || t.ends_with(":destroy")) leaving.push_back(t);
    EXPECT_EQ(leaving, (std::vector<std::string>{"a:disable", "c:disable", "d:disable", "e:disable", "a:destroy",
                                                 "c:destroy", "d:destroy", "e:destroy"}));
    // Ends the callback's owner after the node it watched; told must stay at 1.
    anchor->node()->destroy();
    frame();
    EXPECT_EQ(told, 1);
}

TEST(Scene, CloneCopiesFieldsAndRemapsInnerReferences) {
    trace.clear();
    Node* tpl = Node::create("Row");
    // An inactive template gives an inactive copy, so neither runs its hooks yet. The first trace
    // entry is then the copy's awake, written once it is activated with value 7 already in place.
    tpl->setActive(false);
    Node* icon = Node::create("icon", tpl);
    auto* p = tpl->addComponent<Probe>();
    p->label = "c";
    p->value = 7;
    p->peer = icon;
    Node* holder = Node::create("holder");
    Node* copy = tpl->clone(holder);
    EXPECT_EQ(copy->name(), "Row(Clone)");
    EXPECT_FALSE(copy->activeSelf());
    copy->setActive(true);
    EXPECT_EQ(trace.front(), "c:awake:7") << "the clone's creation hook sees the copied field";
    auto q = copy->getComponent<Probe>();
    ASSERT_TRUE(q);
    EXPECT_EQ(q->peer.get(), copy->child("icon"));
    EXPECT_NE(q->peer.get(), icon);
}

TEST(Scene, FreshCloneableCopiesStartAsNewInstancesOfTheirOwnClass) {
    Node* tpl = Node::create("Row");
    tpl->setActive(false);
    auto* base = tpl->addComponent<FreshProbe>();
    base->value = 7;
    auto* sub = tpl->addComponent<FreshProbeSub>();
    sub->value = 9;
    Node* copy = tpl->clone(Node::create("holder"));
    ASSERT_EQ(copy->componentCount(), 2u);
    auto* first = dynamic_cast<Probe*>(copy->component(0));
    auto* second = dynamic_cast<Probe*>(copy->component(1));
    ASSERT_TRUE(first && second);
    // Compares the exact class, since the casts to Probe above would succeed for a copy made as
    // the wrong derived or base kind.
    EXPECT_EQ(typeid(*first), typeid(FreshProbe));
    EXPECT_EQ(typeid(*second), typeid(FreshProbeSub));
    EXPECT_EQ(first->value, 0) << "nothing is copied from the original";
    EXPECT_EQ(second->value, 0);
}

TEST(Scene, ReparentKeepsWorldPlacementWhenAsked) {
    Node* a = Node::create("a");
    a->setAnchoredPosition({100, 50});
    a->setLocalScale(2.0f);
    Node* b = Node::create("b");
    b->setAnchoredPosition({10, 10});
    Node* c = Node::create("c", b);
    c->setAnchoredPosition({5, 0});
    glm::vec2 before = c->worldPosition();
    // Keeping the place under a parent at x 100 with scale 2 changes the local x to (before.x -
    // 100) / 2; a before.x of 15 gives -42.5.
    c->setParent(a, true);
    EXPECT_NEAR(c->worldPosition().x, before.x, 1e-4);
    EXPECT_NEAR(c->worldPosition().y, before.y, 1e-4);
    // Without the flag the local value is carried over as it is, so the check below still finds
    // the one worked out under a.
    c->setParent(b, false);
    EXPECT_NEAR(c->anchoredPosition().x, (before.x - 100) / 2, 1e-4) << "local values stay";
}

TEST(Scene, AnchorsStretchWithTheParent) {
    Node* root = Node::create("root");
    root->setSizeDelta({720, 1280});
    Node* bar = Node::create("bar", root);
    // Spans the parent's full width along its top edge. The size delta is added to that span: 720
    // - 20 = 700 wide, and with both anchors at the same height, 0 + 100 high.
    bar->setAnchors({0, 1}, {1, 1});
    bar->setPivot({0.5f, 1});
    bar->setSizeDelta({-20, 100});
    EXPECT_FLOAT_EQ(bar->rect().width, 700);
    // The bar's pivot is on its top edge, so that edge meets the parent's top, half of 1280 above
    // the centre.
    EXPECT_FLOAT_EQ(bar->worldCorners()[1].y, 640);
    root->setSizeDelta({1000, 1280});
    EXPECT_FLOAT_EQ(bar->rect().width, 980);
    // The two corners are insets from the parent's lower left and upper right: 1000 - 10 - 30 =
    // 960 wide and 1280 - 20 - 40 = 1220 high.
    bar->stretch({10, 20}, {-30, -40});
    EXPECT_FLOAT_EQ(bar->rect().width, 960);
    EXPECT_FLOAT_EQ(bar->rect().height, 1220);
}

namespace {
// Counts before it waits, so the first count falls inside startTask itself. The task writes
// through the pointer, so the counter has to outlive it.
Task countFrames(int* counter, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++*counter;
        co_await nextFrame();
    }
}
Task waitThenMark(bool* done, double s) {
    co_await seconds(s);
    *done = true;
}
Task parentTask(int* counter, bool* done) {
    co_await countFrames(counter, 3);
    *done = true;
}
Task throwing() {
    // Waits once first, so that the exception leaves from a frame and not from the startTask call.
    co_await nextFrame();
    throw std::runtime_error("boom");
}
}  // namespace

TEST(Tasks, FirstStepRunsAtOnceAndWaitsFollowGameTime) {
    Clock::instance().useSteps(0.1, 1'000'000);
    Node* owner = Node::create("owner");
    int counter = 0;
    startTask(owner, countFrames(&counter, 2));
    EXPECT_EQ(counter, 1);
    frame();
    EXPECT_EQ(counter, 2);
    bool done = false;
    startTask(owner, waitThenMark(&done, 0.35));
    // Steps of 0.1 reach 0.3 after three frames, short of 0.35; the fourth reaches 0.4 and ends
    // the wait.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_FALSE(done);
    frame();
    EXPECT_TRUE(done);
}

TEST(Tasks, ChildTasksAndEndingWithTheOwner) {
    Clock::instance().useSteps(0.1, 1'000'000);
    Node* owner = Node::create("owner");
    int counter = 0;
    bool done = false;
    startTask(owner, parentTask(&counter, &done));
    // The child counts at the start and after frames one and two, then returns in the third, which
    // lets the parent go on. The fourth frame is slack, and the loop stops as soon as done is set.
    for (int i = 0; i < 4 && !done; ++i) frame();
    EXPECT_TRUE(done);
    EXPECT_EQ(counter, 3);

    int other = 0;
    TaskHandle h = startTask(owner, countFrames(&other, 100));
    frame();
    // The task still has most of its 100 rounds to go, so it can end here only through its owner.
    owner->setActive(false);
    frame();
    EXPECT_FALSE(taskRunning(h)) << "a task ends when its owner leaves the hierarchy";
    EXPECT_FALSE(startTask(owner, countFrames(&other, 1)).valid()) << "refused on an inactive node";
}

TEST(Tasks, AnExceptionEndsOnlyThatTask) {
    Node* owner = Node::create("owner");
    int counter = 0;
    TaskHandle bad = startTask(owner, throwing());
    TaskHandle good = startTask(owner, countFrames(&counter, 5));
    frame();
    frame();
    EXPECT_FALSE(taskRunning(bad));
    EXPECT_TRUE(taskRunning(good));
    // Stopped by hand because the task still has rounds left and holds a pointer to counter, a
    // local of this test.
    stopTask(good);
    EXPECT_FALSE(taskRunning(good));
}
