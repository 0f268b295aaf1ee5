#include "framework/net/NetFrame.h"

#include <map>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/StartOver.h"
#include "framework/core/Global.h"

namespace Tavrel::NetFrame {

namespace {

// A plain call made an owned callback, as the frame pump's lists want them.
struct Slot : engine::Object {
    explicit Slot(Call call) : call(std::move(call)) {}
    void run() { call(); }
    Call call;
};

struct Slots {
    std::map<int, std::unique_ptr<Slot>> updates;
    int next = 1;
    engine::Object timerOwner;
};

Slots& slots() {
    static Slots instance;
    return instance;
}

// Starting over makes the frame pump afresh. The calls registered here belong to whoever registered them (the
// request and push services, which live for the process), so they go on in the new pump. Named at start-up, this
// way back runs after every other, once the old pump is gone.
const bool kFollowsTheNewPump = engine::onStartOver([] {
    if (slots().updates.empty()) return;
    Global* pump = Global::Instance();
    if (!pump) return;
    for (auto& [id, slot] : slots().updates) pump->registerUpdate({slot.get(), &Slot::run});
});

// Timers hold their call themselves, so they need no slot of their own.
Global::Callback timerCallback(Call call) {
    return {&slots().timerOwner, [call = std::move(call)] { call(); }};
}

}  // namespace

int registerUpdate(std::string origin, Call call) {
    Global* pump = Global::Instance();
    if (!pump) return 0;
    const int id = slots().next++;
    auto slot =
        std::make_unique<Slot>([origin = std::move(origin), call = std::move(call)] { engine::guarded(origin, call); });
    pump->registerUpdate({slot.get(), &Slot::run});
    slots().updates.emplace(id, std::move(slot));
    return id;
}

void unregisterUpdate(int id) {
    auto found = slots().updates.find(id);
    if (found == slots().updates.end()) return;
    if (Global* pump = Global::Instance()) pump->unregisterUpdate({found->second.get(), &Slot::run});
    slots().updates.erase(found);
}

void scheduleOnce(double seconds, Call call) {
    if (!call) return;
    if (seconds <= 0) {
        call();
        return;
    }
    if (Global* pump = Global::Instance()) pump->registerScheduleOnce(static_cast<float>(seconds), timerCallback(call));
}

TimerHandle scheduleOnceCanStop(double seconds, Call call) {
    Global* pump = Global::Instance();
    if (!call || !pump) return 0;
    return pump->registerScheduleOnce_canStop(static_cast<float>(seconds), timerCallback(std::move(call))).id;
}

void cancel(TimerHandle handle) {
    if (handle == 0) return;
    if (Global* pump = Global::Instance()) pump->unRegisterScheduleOnce(engine::TaskHandle{handle});
}

double realTime() { return engine::Clock::instance().realtimeSinceStartup(); }

}  // namespace Tavrel::NetFrame
