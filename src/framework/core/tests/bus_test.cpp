/*
 * Checks the observer bus, the lazy singletons and the singletons that live on scene nodes. The
 * bus cases write handler calls into a log and compare its order. The singleton cases count
 * constructions or `Initialize` calls and follow an instance through release, a cleared scene,
 * destruction and starting over. The process-wide bus, the singletons and the world are shared
 * state, so the order of calls inside a case matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/StartOver.h"
#include "engine/core/World.h"
#include "framework/core/Delegate.h"
#include "framework/core/Observer.h"
#include "framework/core/Singleton.h"
#include "framework/core/SingletonBehaviour.h"

namespace {

// A listener that writes its name into the case's log, which must outlive it. It is an
// `engine::Object`, so the bus can tell when it has died.
struct Screen : engine::Object {
    std::vector<std::string>* log;
    std::string name;
    Observer* bus = nullptr;
    Screen(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    // Writes "a" for an empty payload and "a:x" for the string "x"; the payload is read as a
    // string.
    void on(const engine::Any& args) { log->push_back(name + (args.empty() ? "" : ":" + args.get<std::string>())); }
    // Leaves the bus in the middle of its own call, so `bus` must be set before the dispatch.
    void detachSelf(const engine::Any&) {
        log->push_back(name);
        bus->detach(1, {this, &Screen::detachSelf});
    }
    // Builds a new callback at each call; detaching works because the bus matches the object and
    // the method.
    ObjectCallBack cb() { return {this, &Screen::on}; }
};

}  // namespace

static_assert(std::is_same_v<Tavrel::Delegate::CallFuncInt, engine::Callback<void(int)>>);

TEST(Observer, AttachRunsAtOnceAndHoldsOnce) {
    std::vector<std::string> log;
    Observer bus;
    Screen a(&log, "a");
    bus.attach(5, a.cb());
    // Attaching again runs the handler a second time but adds no second entry, so the update below
    // logs "a:x" once.
    bus.attach(5, a.cb());
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a"}));
    // With `false` the handler does not run on attaching.
    bus.attach(5, a.cb(), false);
    EXPECT_EQ(log.size(), 2u);
    log.clear();
    bus.update(5, std::string("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:x"}));
    // A code without listeners: neither update nor detach fails.
    bus.update(99);
    bus.detach(99, a.cb());
    // A code and its integer reach the same list.
    Observer::getInstance().attach(ObserverCode::DAY_CHANGE, a.cb(), false);
    Observer::getInstance().update(10000);
    EXPECT_EQ(log.back(), "a");
    // Cleans the process-wide bus, as `a` dies at the end of this case.
    Observer::getInstance().detach(10000, a.cb());
    EXPECT_EQ(Observer::getInstance().count(10000), 0u);
}

TEST(Observer, DispatchWorksOnACopy) {
    std::vector<std::string> log;
    Observer bus;
    Screen a(&log, "a"), b(&log, "b"), c(&log, "c"), self(&log, "self");
    self.bus = &bus;
    bus.attach(1, a.cb(), false);
    bus.attach(1, b.cb(), false);
    bus.attach(1, c.cb(), false);
    bus.detach(1, b.cb());
    // Attaching again puts `b` at the end, so the order becomes a, c, b.
    bus.attach(1, b.cb(), false);
    bus.update(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "b"}));

    log.clear();
    // `self` is called in the first update and has left by the second: four entries, then three.
    bus.attach(1, {&self, &Screen::detachSelf}, false);
    bus.update(1);
    bus.update(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "b", "self", "a", "c", "b"}));

    // A handler whose owner died during the dispatch is skipped.
    log.clear();
    struct Killer : engine::Object {
        Screen** victim;
        void run(const engine::Any&) {
            delete *victim;
            *victim = nullptr;
        }
    } killer;
    Observer other;
    auto* doomed = new Screen(&log, "doomed");
    killer.victim = &doomed;
    // Attached first, so the victim is deleted before its turn comes.
    other.attach(2, {&killer, &Killer::run}, false);
    other.attach(2, doomed->cb(), false);
    other.update(2);
    EXPECT_TRUE(log.empty());
}

TEST(Observer, ThrowingHandlerStopsDispatchAndReachesCaller) {
    std::vector<std::string> log;
    Observer bus;
    struct Thrower : engine::Object {
        void run(const engine::Any&) { throw std::runtime_error("bad"); }
    } thrower;
    Screen after(&log, "after");
    bus.attach(3, {&thrower, &Thrower::run}, false);
    bus.attach(3, after.cb(), false);
    // The exception leaves `update` at once: `after` is not called, and both handlers stay
    // attached.
    EXPECT_THROW(bus.update(3), std::runtime_error);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(bus.count(3), 2u);
    // `attach` stores the handler before it runs it, so the throw leaves one entry.
    EXPECT_THROW(bus.attach(4, {&thrower, &Thrower::run}), std::runtime_error);
    EXPECT_EQ(bus.count(4), 1u);  // the attach was made
}

namespace {
// Numbers its objects from `made`, so an id shows how many were constructed.
struct Table {
    static inline int made = 0;
    int id = ++made;
};
struct Ranks : Singleton<Ranks> {
    int value = 0;
};
struct Chained : Singleton<Chained> {
    int tableId = Singleton<Table>::Instance().id;  // reaches another singleton while being made
};
// Throws at the first construction and succeeds from the second on.
struct Failing {
    static inline int tries = 0;
    Failing() {
        if (++tries == 1) throw std::runtime_error("not yet");
    }
};
}  // namespace

TEST(Singleton, LazyOneInstanceAndRelease) {
    Table::made = 0;  // counts from this case's start: an earlier case made its own
    Failing::tries = 0;
    Table& t = Singleton<Table>::Instance();
    EXPECT_EQ(&t, &Singleton<Table>::getInstance());
    EXPECT_EQ(Table::made, 1);
    // `Chained` reads the table made above, with id 1; a second table would have given 2.
    EXPECT_EQ(Singleton<Chained>::Instance().tableId, 1);

    Ranks& old = Ranks::Instance();
    old.value = 7;
    old.ReleaseInstance();
    old.ReleaseInstance();  // already released: nothing changes
    EXPECT_FALSE(Ranks::HasInstance());
    Ranks& fresh = Ranks::Instance();
    EXPECT_NE(&fresh, &old);
    EXPECT_EQ(old.value, 7) << "the released object stays valid for its holders";
    // The released object leaves the list although `old` still reaches it.
    EXPECT_EQ(Ranks::InstanceList(), (std::vector<Ranks*>{&fresh}));

    EXPECT_THROW(Singleton<Failing>::Instance(), std::runtime_error);
    EXPECT_FALSE(Singleton<Failing>::HasInstance());
    // The failed construction left nothing behind, so this call constructs again: two tries.
    Singleton<Failing>::Instance();
    EXPECT_EQ(Failing::tries, 2);
}

namespace sound {
struct Audio : Tavrel::SingletonBehaviour<Audio> {
    int initialized = 0;
    Audio* seenInInitialize = nullptr;
    void Initialize() override {
        ++initialized;
        // Shows that the instance is already registered when `Initialize` runs; otherwise this
        // would not return the object itself.
        seenInInitialize = Instance();
    }
};
struct Placed : Tavrel::SingletonBehaviour<Placed> {
    int initialized = 0;
    void Initialize() override { ++initialized; }
};
}  // namespace sound
using sound::Audio, sound::Placed;

TEST(SingletonBehaviour, CreatesPersistentNodeOnce) {
    Audio* audio = Audio::Instance();
    ASSERT_NE(audio, nullptr);
    // The node's name carries the type's full name with "." in place of "::".
    EXPECT_EQ(audio->node()->name(), "(singleton) sound.Audio");
    EXPECT_TRUE(audio->node()->persistent());
    EXPECT_EQ(audio->initialized, 1);
    EXPECT_EQ(audio->seenInInitialize, audio);
    // The node is persistent, so it outlives the scene, and `Initialize` does not run again.
    engine::World::instance().clearScene();
    engine::World::instance().frame();
    EXPECT_EQ(Audio::Instance(), audio);
    EXPECT_EQ(audio->initialized, 1);

    audio->node()->destroy();
    // The destruction takes effect by the end of this frame; afterwards `Instance` returns null
    // and makes no replacement.
    engine::World::instance().frame();
    EXPECT_EQ(Audio::Instance(), nullptr) << "closed once destroyed";
    EXPECT_EQ(Audio::Instance(), nullptr);
}

TEST(SingletonBehaviour, StartingOverMakesItAfreshEvenWhenItsDestructionWasDue) {
    Audio* first = Audio::Instance();
    ASSERT_NE(first, nullptr);
    // Turns empty when the node goes, so the check below touches no freed object.
    engine::Ref<engine::Node> node;
    node = first->node();
    first->destroy();  // due at the end of the frame, which never comes
    engine::startOver();
    EXPECT_FALSE(node) << "its node went with it";
    Audio* fresh = Audio::Instance();
    ASSERT_NE(fresh, nullptr) << "the type is open again";
    EXPECT_EQ(fresh->initialized, 1);
    // A frame gives a leftover destruction the chance to run.
    engine::World::instance().frame();
    EXPECT_EQ(Audio::Instance(), fresh) << "the old one's destruction does not close the new one";
}

TEST(SingletonBehaviour, StartingOverReopensATypeWhoseInstanceWasPlacedInTheScene) {
    engine::Node::create("Runner")->addComponent<Placed>();
    ASSERT_NE(Placed::Instance(), nullptr);
    engine::startOver();
    Placed* again = engine::Node::create("Runner")->addComponent<Placed>();
    EXPECT_EQ(Placed::Instance(), again) << "the scene's going did not close the type";
}

TEST(SingletonBehaviour, UsesAComponentPlacedInTheScene) {
    engine::Node* node = engine::Node::create("Runner");
    Placed* placed = node->addComponent<Placed>();
    // A second component of the type does not displace the first.
    node->addComponent<Placed>();
    EXPECT_EQ(Placed::Instance(), placed);
    EXPECT_EQ(placed->node()->name(), "Runner");
    // A component placed by hand is taken as it is, without `Initialize`.
    EXPECT_EQ(placed->initialized, 0);
    // One root: no singleton node was made beside "Runner".
    EXPECT_EQ(engine::World::instance().roots().size(), 1u);
}
