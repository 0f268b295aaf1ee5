#include "framework/net/NetFrame.h"

#include <algorithm>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Tavrel::NetFrame {

namespace {

struct Timer {
    TimerHandle handle;
    double due;
    uint64_t notBeforeFrame;
    Call call;
};

struct Timers {
    std::vector<Timer> pending;
    TimerHandle next = 1;
    int hook = 0;

    void ensureHook() {
        if (hook) return;
        hook = engine::World::instance().addHook(engine::Phase::Update, "net timers", [this] { runDue(); });
    }

    void runDue() {
        const auto& clock = engine::Clock::instance();
        std::vector<Timer> due;
        for (auto it = pending.begin(); it != pending.end();) {
            if (clock.time() >= it->due && clock.frameCount() >= it->notBeforeFrame) {
                due.push_back(std::move(*it));
                it = pending.erase(it);
            } else {
                ++it;
            }
        }
        for (Timer& timer : due) engine::guarded("net timer", [&] { timer.call(); });
    }
};

Timers& timers() {
    static Timers instance;
    return instance;
}

}  // namespace

int registerUpdate(std::string origin, Call call) {
    return engine::World::instance().addHook(engine::Phase::Update, std::move(origin), std::move(call));
}

void unregisterUpdate(int id) { engine::World::instance().removeHook(id); }

void scheduleOnce(double seconds, Call call) {
    if (!call) return;
    if (seconds <= 0) {
        call();
        return;
    }
    scheduleOnceCanStop(seconds, std::move(call));
}

TimerHandle scheduleOnceCanStop(double seconds, Call call) {
    if (!call) return 0;
    Timers& all = timers();
    all.ensureHook();
    const auto& clock = engine::Clock::instance();
    const TimerHandle handle = all.next++;
    all.pending.push_back({handle, clock.time() + seconds, clock.frameCount() + 1, std::move(call)});
    return handle;
}

void cancel(TimerHandle handle) {
    auto& pending = timers().pending;
    pending.erase(
        std::remove_if(pending.begin(), pending.end(), [handle](const Timer& t) { return t.handle == handle; }),
        pending.end());
}

double realTime() { return engine::Clock::instance().realtimeSinceStartup(); }

}  // namespace Tavrel::NetFrame
