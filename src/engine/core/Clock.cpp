/*
 * Adds each frame's length to the totals of real and game time, taking it from the steady clock
 * or, once stepped, from a fixed step. Wall time is read from the system clock until stepping
 * starts, and from then on is derived from the real total.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/StartOver.h"

namespace engine {

// Starting over sets every clock back to the start of the process: time 0, frame 0, not stepped.
Clock& Clock::instance() {
    static Clock clock;
    // A static initialiser runs once, so the reset is registered a single time. Assigning in place
    // keeps references to the clock valid.
    static const bool named = onStartOver([] { clock = Clock(); });
    (void)named;
    return clock;
}

Clock::Clock() { lastMachineReal_ = machineReal(); }

double Clock::machineReal() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Clock::beginFrame() {
    ++frameCount_;
    if (stepped_) {
        delta_ = step_;
    } else {
        double now = machineReal();
        delta_ = now - lastMachineReal_;
        if (delta_ > maxDelta_) delta_ = maxDelta_;
        if (delta_ < 0) delta_ = 0;
        // Moves on by the full span even when delta_ was cut: after a 3 s stall the frame counts
        // 0.25 s and the rest is dropped.
        lastMachineReal_ = now;
    }
    realTime_ += delta_;
    gameTime_ += delta_ * timeScale_;
}

void Clock::useSteps(double step, double wallStart) {
    stepped_ = true;
    step_ = step;
    // With realTime_ at 10 and wallStart 1000 this stores 990, so wallSeconds gives 1000 at once.
    wallAtStart_ = wallStart - realTime_;
}

void Clock::skip(double seconds) {
    if (seconds <= 0) return;
    realTime_ += seconds;
    gameTime_ += seconds * timeScale_;
    if (!stepped_) lastMachineReal_ = machineReal();
}

void Clock::setWall(double secondsSince1970) {
    stepped_ = true;
    wallAtStart_ = secondsSince1970 - realTime_;
}

double Clock::wallSeconds() const {
    if (stepped_) return wallAtStart_ + realTime_;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::wallMillis() const { return static_cast<std::int64_t>(wallSeconds() * 1000.0); }

int Clock::zoneOffset() const {
    if (zoneSet_ || stepped_) return zoneOffset_;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace engine
