#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "framework/core/FrameTaskTool.h"
#include "framework/core/Global.h"
#include "framework/core/Scheduler.h"

using namespace Tavrel;
using engine::Clock;
using engine::World;

namespace {

constexpr double kStep = 0.1;

// Records which of its callbacks ran, in order.
struct Recorder : engine::Object {
    std::vector<std::string>* out;
    std::string name;
    Recorder(std::vector<std::string>* o, std::string n) : out(o), name(std::move(n)) {}
    void tick() { out->push_back(name); }
    engine::Callback<void()> cb() { return {this, &Recorder::tick}; }
};

class PumpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Clock::instance().useSteps(kStep, 1'800'000'000);
        pump = Global::Instance();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) World::instance().frame();
    }
    Global* pump = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(PumpTest, UpdateListPassRules) {
    Recorder a(&log, "a"), b(&log, "b"), c(&log, "c"), d(&log, "d");
    // Added during a pass: from the next pass on. Removed ahead during a pass: skipped.
    struct Adder : engine::Object {
        Global* pump;
        Recorder* late;
        Recorder* victim;
        void run() {
            pump->registerUpdate(late->cb());
            pump->unregisterUpdate(victim->cb());
        }
    } adder;
    adder.pump = pump, adder.late = &d, adder.victim = &c;
    pump->registerUpdate({&adder, &Adder::run});
    pump->registerUpdate(c.cb());
    frames(1);
    EXPECT_TRUE(log.empty());
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"d"}));
    pump->unregisterUpdate({&adder, &Adder::run});
    pump->unregisterUpdate(d.cb());
    frames(1);
    EXPECT_EQ(pump->updateList().liveCount(), 0u);
}

TEST_F(PumpTest, PassMovesTheLastEntryIntoAHole) {
    Recorder a(&log, "a"), b(&log, "b"), c(&log, "c");
    CallbackList list("test");
    EXPECT_TRUE(list.add(a.cb()));
    EXPECT_FALSE(list.add(a.cb()));  // a new value of the same callback
    list.add(b.cb());
    list.add(c.cb());
    list.run();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));

    log.clear();
    list.remove(a.cb());
    list.run();
    EXPECT_EQ(log, (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(list.slotCount(), 2u);

    // Removing the last entry leaves a trailing blank that harms nothing.
    log.clear();
    list.remove(b.cb());
    list.run();
    list.run();
    EXPECT_EQ(log, (std::vector<std::string>{"c", "c"}));
    EXPECT_EQ(list.slotCount(), 2u);
    EXPECT_FALSE(list.remove(b.cb()));
}

TEST_F(PumpTest, CallbacksOfDeadOwnersAndThrowingCallbacksAreSkipped) {
    auto* gone = new Recorder(&log, "gone");
    Recorder kept(&log, "kept");
    struct Thrower : engine::Object {
        void run() { throw std::runtime_error("boom"); }
    } thrower;
    pump->registerUpdate({&thrower, &Thrower::run});
    pump->registerUpdate(gone->cb());
    pump->registerUpdate(kept.cb());
    delete gone;
    const int errors = engine::log::errorCount();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"kept"}));
    EXPECT_EQ(engine::log::errorCount(), errors + 1);
}

TEST_F(PumpTest, TimersInGameTime) {
    Recorder now(&log, "now"), later(&log, "later"), stopped(&log, "stopped"), soon(&log, "soon"), next(&log, "next");
    pump->registerScheduleOnce(0, now.cb());
    pump->registerScheduleOnce(-1, now.cb());
    EXPECT_EQ(log, (std::vector<std::string>{"now", "now"}));
    pump->registerScheduleOnce(2, {});  // nothing
    log.clear();

    pump->registerScheduleOnce(0.5f, later.cb());
    auto handle = pump->registerScheduleOnce_canStop(0.3f, stopped.cb());
    auto zero = pump->registerScheduleOnce_canStop(0, soon.cb());
    EXPECT_TRUE(zero.valid());
    EXPECT_FALSE(pump->registerScheduleOnce_canStop(1, {}).valid());
    pump->nextFrame(next.cb());
    EXPECT_TRUE(log.empty()) << "the stoppable timer and nextFrame never run at once";
    pump->unRegisterScheduleOnce(handle);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"soon", "next"}));
    frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"soon", "next", "later"}));

    // Game time is scaled: at half speed one second takes twenty frames of 0.1 s.
    log.clear();
    Clock::instance().setTimeScale(0.5);
    pump->registerScheduleOnce(1, later.cb());
    frames(19);
    EXPECT_TRUE(log.empty());
    frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"later"}));
}

TEST_F(PumpTest, SchedulerRunsBeforeLateCallbacks) {
    Recorder second(&log, "second"), late(&log, "late");
    Scheduler::getInstance().RegisterSecond(second.cb());
    Scheduler::getInstance().RegisterSecond(second.cb());
    pump->registerLateFrame(late.cb());
    frames(12);  // real time passes 1.0 s in the eleventh frame
    std::vector<std::string> expected(10, "late");
    expected.push_back("second");
    expected.push_back("late");
    expected.push_back("late");
    EXPECT_EQ(log, expected);
}

TEST_F(PumpTest, PerSecondAndTimedCallbacksInRealTime) {
    Scheduler& scheduler = Scheduler::getInstance();
    Recorder tick(&log, "tick"), point(&log, "point");
    Clock::instance().setTimeScale(0);  // paused game time changes nothing here
    scheduler.RegisterSecond(tick.cb());
    frames(31);  // 3.1 s: runs at 1.1, 2.2 (strictly more than a second apart) and 3.3 is not reached
    EXPECT_EQ(std::count(log.begin(), log.end(), "tick"), 2);
    scheduler.UnregisterSecond(tick.cb());

    log.clear();
    scheduler.RegisterPoint(point.cb(), 3);
    frames(20);
    scheduler.RegisterPoint(point.cb(), 3);  // restarts the countdown
    frames(29);
    EXPECT_TRUE(log.empty());
    frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"point"}));
    EXPECT_FALSE(scheduler.HasPoint(point.cb()));

    log.clear();
    scheduler.RegisterPoint(point.cb(), 1);
    scheduler.UnregisterPoint(point.cb());
    frames(30);
    EXPECT_TRUE(log.empty());

    // Zero seconds: the first pass later than the registration; a long pause runs it once.
    scheduler.RegisterPoint(point.cb(), 0);
    frames(1);
    EXPECT_EQ(log.size(), 1u);
    scheduler.RegisterPoint(point.cb(), 2);
    Clock::instance().skip(60);
    frames(3);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(PumpTest, TimedCallbackMayRegisterItselfAgain) {
    struct Repeater : engine::Object {
        int runs = 0;
        void run() {
            ++runs;
            Scheduler::getInstance().RegisterPoint({this, &Repeater::run}, 1);
        }
    } repeater;
    struct Canceller : engine::Object {
        Recorder* victim;
        void run() { Scheduler::getInstance().UnregisterPoint(victim->cb()); }
    } canceller;
    Recorder victim(&log, "victim");
    canceller.victim = &victim;
    Scheduler::getInstance().RegisterPoint({&repeater, &Repeater::run}, 1);
    Scheduler::getInstance().RegisterPoint({&canceller, &Canceller::run}, 1);
    Scheduler::getInstance().RegisterPoint(victim.cb(), 1);
    frames(52);                   // 5.2 s
    EXPECT_EQ(repeater.runs, 4);  // due strictly after 1 s: at 1.1, 2.2, 3.3, 4.4
    EXPECT_TRUE(log.empty()) << "cancelled earlier in the same pass";
}

TEST_F(PumpTest, CameraRectFromTheOverlayImages) {
    EXPECT_EQ(pump->getCameraRect().width, 0);
    engine::Node* holder = engine::Node::create("Over ParticleSystem");
    engine::Node* first = engine::Node::create("Image_1", engine::Node::create("Somewhere"));
    first->setActive(false);
    pump->calueCameraRect();
    EXPECT_EQ(first->parent(), holder);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(pump->getCameraRect().width, 0) << "only with both images";
    engine::Node::create("Image_2");
    pump->calueCameraRect();
    EXPECT_EQ(pump->getCameraRect().height, 1);
    EXPECT_EQ(Global::getScreenCentePos(), glm::vec2(360, 640));
}

namespace {
engine::Task failsOnSecondStep(std::vector<std::string>* log) {
    log->push_back("first");
    co_await engine::nextFrame();
    throw std::runtime_error("bad step");
}
engine::Task outer(std::vector<std::string>* log) {
    co_await FrameTaskTool::SafeFrameTask("inner", failsOnSecondStep(log));
    log->push_back("outer goes on");
    co_await FrameTaskTool::BoostFrameTask("nested", [](std::vector<std::string>* l) -> engine::Task {
        l->push_back("nested");
        co_return;
    }(log));
    log->push_back("outer done");
}
}  // namespace

TEST_F(PumpTest, AFailingWrappedRoutineIsLoggedAndEndsAloneAndNestedRoutinesRun) {
    engine::log::resetErrorCount();
    MainThreadDispatcher::StartFrameTask(outer(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"first"})) << "the first step runs at once";
    frames(5);
    EXPECT_EQ(engine::log::errorCount(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "outer goes on", "nested", "outer done"}));
}
