// The memory model: dead handles, skipped callbacks, missing rows and the pump's net.
#include <gtest/gtest.h>

#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Inherits Object so that callbacks can name it as owner, and calls tells whether a skipped
// callback left the method unrun.
struct Counter : Object {
    int calls = 0;
    void hit() { ++calls; }
    void other() {}
    int twice(int v) { return v * 2; }
};

struct Thrower : Component {
    Ref<Node> target;
    int updates = 0;
    Thrower() { wantUpdate(true); }
    void update() override {
        // Counted before the handle is used, so an update that throws still adds one.
        ++updates;
        target->setName("touched");  // throws once the target is gone
    }
};

}  // namespace

TEST(Ref, TestsFalseAndThrowsOnceTheTargetIsDestroyed) {
    Node* node = Node::create("a");
    Ref<Node> ref = node;
    EXPECT_TRUE(ref);
    node->destroy();
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
    // destroy() leaves the node alive until this frame ends, which is why the handle still tests
    // true above and false below.
    World::instance().frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_THROW(ref->name(), DeadRefError);
}

TEST(Callback, IsSkippedOnceItsOwnerIsGone) {
    auto owner = std::make_unique<Counter>();
    Callback<void()> method{owner.get(), &Counter::hit};
    // The captured pointer is raw and dangles after the reset below; just the owner check keeps
    // the body from running then.
    Callback<void()> lambda{owner.get(), [o = owner.get()] { o->hit(); }};
    Callback<int(int)> valued{owner.get(), &Counter::twice};
    method();
    lambda();
    EXPECT_EQ(owner->calls, 2);
    EXPECT_EQ(valued(21), 42);
    owner.reset();
    EXPECT_FALSE(method);
    method();
    lambda();
    EXPECT_EQ(valued(21), 0) << "a dead callback returns a default value";
}

TEST(Callback, ComparesByOwnerAndMethod) {
    Counter a, b;
    Callback<void()> x{&a, &Counter::hit};
    EXPECT_EQ(x, (Callback<void()>{&a, &Counter::hit}));
    EXPECT_NE(x, (Callback<void()>{&b, &Counter::hit}));
    EXPECT_NE(x, (Callback<void()>{&a, &Counter::other}));
    // Lambdas match by copy, not by text: the copy equals its source, while a second lambda with
    // the same empty body does not.
    Callback<void()> l{&a, [] {}};
    Callback<void()> copy = l;
    EXPECT_EQ(l, copy);
    EXPECT_NE(l, (Callback<void()>{&a, [] {}}));
}

TEST(Ptr, MissingLookUpThrowsWhenUsed) {
    struct Row {
        int id = 3;
    };
    Ptr<Row> missing;
    EXPECT_FALSE(missing);
    EXPECT_THROW((void)missing->id, MissingError);
    Shared<Row> none;
    EXPECT_THROW((void)none->id, MissingError);
    EXPECT_EQ(Shared<Row>::make()->id, 3);
}

TEST(Any, WrongTypeNamesBoth) {
    Any a = 5;
    EXPECT_EQ(a.get<int>(), 5);
    try {
        (void)a.get<std::string>();
        FAIL();
    } catch (const BadAnyError& e) {
        EXPECT_NE(std::string(e.what()).find("int"), std::string::npos);
    }
    // The stored int 5 is not converted to 5.0; a type mismatch gives the fallback.
    EXPECT_EQ(a.getOr<float>(1.5f), 1.5f);
}

TEST(Pump, LogsWhatAnUpdateThrowsAndRunsTheNextFrame) {
    Node* target = Node::create("target");
    Node* holder = Node::create("holder");
    auto* thrower = holder->addComponent<Thrower>();
    thrower->target = target;
    World::instance().frame();
    target->destroy();
    World::instance().frame();  // target freed at the end of this frame
    // Taken after the two frames in which the target still lived, so the next frame's throw alone
    // makes the difference of one.
    int before = log::errorCount();
    World::instance().frame();
    EXPECT_EQ(log::errorCount(), before + 1);
    World::instance().frame();
    // Four frames ran: two with a live target and two that threw. A total of 4 shows that a
    // component that throws stays on the update list.
    EXPECT_EQ(thrower->updates, 4);
}
