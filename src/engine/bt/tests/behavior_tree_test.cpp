/*
 * Runs behaviour trees written as XML through an agent and checks the status each exec returns
 * along with the order of the calls the tree makes. Each test builds its own Fixture, loads a tree
 * and then ticks it by hand. The Fixture's methods append to calls, while tmp and waitsLeft decide
 * how conditions and waits turn out. Since the fields are read at call time, a test can change
 * them between two ticks and the tree acts on the new values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/bt/BehaviorTree.h"
#include "engine/core/Node.h"

using namespace engine;
using namespace engine::bt;

namespace {

struct Fixture {
    Agent* agent = Node::create("agent")->addComponent<Agent>();
    std::vector<std::string> calls;
    std::int64_t tmp = 0;
    // With 2, waitFor returns 3 twice and then 2 on every later call, as the count stays at or
    // below 0.
    int waitsLeft = 2;

    Fixture() {
        // Lets the tree text name the value: SpecialTriggerType::SHOW_DIALOG reaches waitFor as
        // 35, hence the "wait 35" entries the tests expect.
        Workspace::registerEnum("SpecialTriggerType", {{"NONE", 0}, {"SHOW_DIALOG", 35}});
        // The methods capture this, so a Fixture must stay where it was built and outlive every
        // exec on its agent.
        agent->registerMethod("note", [this](std::span<const Value> a) {
            calls.push_back(asText(a[0]));
            return Value{};
        });
        agent->registerMethod("waitFor", [this](std::span<const Value> a) {
            calls.push_back("wait " + std::to_string(asInt(a[0])));
            return Value{static_cast<std::int64_t>(waitsLeft-- > 0 ? 3 : 2)};
        });
        agent->registerMethod("add", [](std::span<const Value> a) { return Value{asInt(a[0]) + asInt(a[1])}; });
        agent->registerProperty(
            "tmp", [this] { return Value{tmp}; }, [this](const Value& v) { tmp = asInt(v); });
    }
};

// The third tick shows the whole path: waitFor returns 2, Invert makes that a success, tmp becomes
// 0 + 5 = 5, the condition 5 >= 5 holds and 'done' is noted. In the event, bind pairs names with
// arguments by position, so only the first argument is kept, in tmp.
constexpr const char* kTree = R"XML(
<Tree name="GuideMain">
  <Sequence>
    <Action call="note('first')"/>
    <Invert><Action call="waitFor(SpecialTriggerType::SHOW_DIALOG)" status="true"/></Invert>
    <Assign property="tmp" value="add(tmp, 5)"/>
    <Condition left="tmp" op="&gt;=" right="5"/>
    <Action call="note('done')"/>
  </Sequence>
  <Event name="SwitchingMap" bind="tmp,,"><Action call="note('event')"/></Event>
</Tree>)XML";

}  // namespace

TEST(BehaviorTree, SequenceResumesAtTheRunningChild) {
    Fixture f;
    ASSERT_TRUE(f.agent->loadTreeText("GuideMain", kTree));
    EXPECT_EQ(f.agent->exec(), Status::Running);
    EXPECT_EQ(f.agent->exec(), Status::Running);
    EXPECT_EQ(f.agent->exec(), Status::Success) << "a finished wait reports failure; the inverter turns it";
    EXPECT_EQ(f.calls, (std::vector<std::string>{"first", "wait 35", "wait 35", "wait 35", "done"}))
        << "earlier actions are not repeated while a later one runs";
    EXPECT_EQ(f.tmp, 5);
}

TEST(BehaviorTree, EventsBindArgumentsAndLeaveTheRunningBranch) {
    Fixture f;
    ASSERT_TRUE(f.agent->loadTreeText("GuideMain", kTree));
    EXPECT_EQ(f.agent->exec(), Status::Running);
    // Fired while the wait is still running, so calls already holds "first" and "wait 35" and the
    // event's note becomes entry 2.
    EXPECT_TRUE(f.agent->fireEvent("SwitchingMap", {41, 2, 3}));
    EXPECT_EQ(f.tmp, 41);
    EXPECT_FALSE(f.agent->fireEvent("Unknown"));
    f.agent->exec();
    EXPECT_EQ(f.calls[2], "event");
    EXPECT_EQ(f.calls[3], "wait 35") << "the running action is called again, the first one is not";
    // Two ticks have used up waitsLeft, so the pass after the reset does not stop at the wait;
    // only the count of "first" matters here.
    f.agent->resetTree();
    f.agent->exec();
    EXPECT_EQ(std::count(f.calls.begin(), f.calls.end(), "first"), 2) << "after a reset the tree starts at its root";
}

TEST(BehaviorTree, FailedLoadsAndBadTreesStayHarmless) {
    Fixture f;
    EXPECT_FALSE(f.agent->loadTreeText("Broken", "<Tree><Sequence><Unknown/></Sequence></Tree>"));
    EXPECT_FALSE(f.agent->loadTreeText("Broken", "<Tree><Action call=\"x(\"/></Tree>"));
    EXPECT_FALSE(f.agent->loadTree("Missing"));
    EXPECT_EQ(f.agent->exec(), Status::Invalid);
    // Loading does not check that a called method exists; the name is looked up when the action
    // runs, so the load passes and exec reports Invalid.
    ASSERT_TRUE(f.agent->loadTreeText("Calls", "<Tree><Action call=\"nobody()\"/></Tree>"));
    EXPECT_EQ(f.agent->exec(), Status::Invalid) << "an unknown member is logged, not a crash";
}

// A subtree comes from where the workspace reads trees: a game whose trees are packed with its content hands the
// runtime a reader, and a name the reader lacks fails the node without a crash.
TEST(BehaviorTree, ASubtreeIsReadThroughTheWorkspaceReader) {
    Fixture f;
    std::vector<std::string> asked;
    // Returning nullopt tells the workspace that there is no tree of that name.
    Workspace::setReader([&asked](std::string_view name) -> std::optional<std::string> {
        asked.emplace_back(name);
        if (name != "Growth") return std::nullopt;
        return std::string(R"XML(<Tree name="Growth"><Action call="note('grown')"/></Tree>)XML");
    });
    ASSERT_TRUE(f.agent->loadTreeText("Main", R"XML(
<Tree name="Main">
  <Sequence>
    <Subtree name="Growth"/>
    <Selector><Subtree name="Absent"/><Action call="note('past the absent one')"/></Selector>
  </Sequence>
</Tree>)XML"));
    EXPECT_EQ(f.agent->exec(), Status::Success);
    // The reader refers to the local asked and the workspace outlives this test, so the reader has
    // to go before asked does.
    Workspace::setReader({});
    EXPECT_EQ(f.calls, (std::vector<std::string>{"grown", "past the absent one"}));
    // Main is not asked for, because its text was handed over directly. The failed Absent makes
    // the Selector move on to its next child.
    EXPECT_EQ(asked, (std::vector<std::string>{"Growth", "Absent"}));
}

// A step that waits under a While goes as soon as its condition no longer holds: the abort call runs once, the
// sequence fails before what follows the step, and a condition that holds lets the step finish as it would.
TEST(BehaviorTree, AWhileEndsItsRunningStepOnceItsConditionFails) {
    constexpr const char* kGuarded = R"XML(
<Tree name="Guarded">
  <Sequence>
    <While abort="note('abort')">
      <Condition left="tmp" op="==" right="0"/>
      <Invert><Action call="waitFor(SpecialTriggerType::SHOW_DIALOG)" status="true"/></Invert>
    </While>
    <Action call="note('after')"/>
  </Sequence>
</Tree>)XML";
    Fixture f;
    ASSERT_TRUE(f.agent->loadTreeText("Guarded", kGuarded));
    EXPECT_EQ(f.agent->exec(), Status::Running);
    // The next tick calls waitFor first, which still returns 3, and then finds 1 == 0 false: the
    // abort call runs and 'after' is not reached.
    f.tmp = 1;
    EXPECT_EQ(f.agent->exec(), Status::Failure);
    EXPECT_EQ(f.calls, (std::vector<std::string>{"wait 35", "wait 35", "abort"}))
        << "the step is asked once more, then the condition";

    f.calls.clear();
    EXPECT_EQ(f.agent->exec(), Status::Failure) << "a condition that fails before the step starts aborts nothing";
    EXPECT_TRUE(f.calls.empty());

    f.tmp = 0;
    // Leaves exactly one more running tick, so the step is under way when its method is replaced.
    f.waitsLeft = 1;
    EXPECT_EQ(f.agent->exec(), Status::Running);
    // Registering the same name again replaces the earlier method. This one ends the step with 2
    // and breaks the condition in the same call, to show that the finished step counts first.
    f.agent->registerMethod("waitFor", [&f](std::span<const Value>) {
        f.calls.push_back("done, and the condition with it");
        f.tmp = 1;
        return Value{std::int64_t{2}};
    });
    EXPECT_EQ(f.agent->exec(), Status::Success) << "a step that ends keeps its end, whatever it changed";
    EXPECT_EQ(f.calls, (std::vector<std::string>{"wait 35", "done, and the condition with it", "after"}));
}
