#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Tavrel {

// The net layer's hold on the frame pump (Global): per-frame calls and one-shot timers in game time, all on the main
// thread, each guarded so that one failing call does not stop the others.
namespace NetFrame {

using Call = std::function<void()>;
using TimerHandle = uint64_t;

// A call made once per frame until it is removed; returns its id.
int registerUpdate(std::string origin, Call call);
void unregisterUpdate(int id);

// Runs the call once after that many seconds of game time; zero or less runs it at once, before returning.
void scheduleOnce(double seconds, Call call);
// The same, cancellable; it never runs before the next frame, whatever the delay.
TimerHandle scheduleOnceCanStop(double seconds, Call call);
void cancel(TimerHandle handle);

// Seconds of real time since start-up.
double realTime();

}  // namespace NetFrame

}  // namespace Tavrel
