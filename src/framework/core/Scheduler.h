#pragma once
// Callbacks in real time (seconds since start-up, whatever the game's time scale): every second, and once a
// whole number of seconds after registration. The frame pump runs it at the start of each late update.
//
// Per-second callbacks run at the first late update more than one second after the previous run: missed seconds
// are not caught up, so after a long pause they run once. A timed callback runs at the first late update later
// than its due time; registering it again before that restarts its countdown. A callback may register itself
// again from inside its own call. Callbacks compare by owner and method, so a fresh `{this, &X::tick}` names
// the same registration. Main thread only.

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "framework/core/CallbackList.h"

namespace Tavrel {

// One timed registration.
class PointData {
  public:
    const engine::Callback<void()>& action() const { return action_; }
    void setAction(engine::Callback<void()> action) { action_ = std::move(action); }
    float register_time() const { return registerTime_; }
    void setRegister_time(float time) { registerTime_ = time; }
    int schedule_second() const { return scheduleSecond_; }
    void setSchedule_second(int seconds) { scheduleSecond_ = seconds; }

  private:
    engine::Callback<void()> action_;
    float registerTime_ = 0;
    int scheduleSecond_ = 0;
};

class Scheduler {
  public:
    using Callback = engine::Callback<void()>;

    static Scheduler& getInstance();

    void RegisterSecond(Callback callback);
    void UnregisterSecond(const Callback& callback);
    void RegisterPoint(Callback callback, int seconds);
    void UnregisterPoint(const Callback& callback);
    bool HasPoint(const Callback& callback) const;

    // Called once per late update by the frame pump.
    void OnLateFrame();
    // The per-second callbacks run at the next late update, and every second from there: they then tick at the
    // same moments after a screen's opening, however long the process ran before it.
    void RestartSeconds() { lastSecond_ = now() - kSecondPeriod; }

    Scheduler() = default;

  private:
    using Record = std::shared_ptr<PointData>;
    static float now();
    void timedPass();
    std::vector<std::pair<Callback, Record>>::iterator findPoint(const Callback& callback);

    CallbackList seconds_{"Scheduler second"};
    std::vector<std::pair<Callback, Record>> timedMap_;
    std::vector<Record> timedList_;
    static constexpr float kSecondPeriod = 1.0f;
    float lastSecond_ = 0;
};

}  // namespace Tavrel
