#pragma once
// One source for every clock the game reads: game time (scaled, paused by a scale of 0), real time since start,
// wall time (seconds since 1970, UTC) and the local zone offset. In stepped mode (tests, journeys) every frame
// advances all of them by a fixed step and nothing reads the machine's clocks.

#include <cstdint>

namespace engine {

class Clock {
  public:
    static Clock& instance();

    // Called by World at the start of each frame.
    void beginFrame();

    // Stepped mode: each frame lasts exactly step seconds of real time; wall time starts at wallStart.
    void useSteps(double step, double wallStart);
    bool stepped() const { return stepped_; }
    double step() const { return step_; }
    // In stepped mode: moves real and wall time on (and game time, scaled) without a frame.
    void skip(double seconds);
    void setWall(double secondsSince1970);
    void setZoneOffset(int seconds) {
        zoneOffset_ = seconds;
        zoneSet_ = true;
    }

    std::uint64_t frameCount() const { return frameCount_; }
    double deltaTime() const { return delta_ * timeScale_; }
    double unscaledDeltaTime() const { return delta_; }
    double time() const { return gameTime_; }
    double unscaledTime() const { return realTime_; }
    double realtimeSinceStartup() const { return realTime_; }
    double timeSinceLevelLoad() const { return gameTime_ - levelLoadTime_; }
    void markLevelLoaded() { levelLoadTime_ = gameTime_; }
    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Frames longer than this are cut, so a debugger pause doesn't fast-forward the game.
    void setMaxDelta(double seconds) { maxDelta_ = seconds; }

    double wallSeconds() const;
    std::int64_t wallMillis() const;
    // The device's offset from UTC in seconds (local = UTC + offset).
    int zoneOffset() const;

  private:
    Clock();
    double machineReal() const;

    bool stepped_ = false;
    double step_ = 1.0 / 60;
    double delta_ = 0;
    double realTime_ = 0;
    double gameTime_ = 0;
    double levelLoadTime_ = 0;
    double timeScale_ = 1;
    double maxDelta_ = 0.25;
    double lastMachineReal_ = 0;
    double wallAtStart_ = 0;  // stepped mode: wall = wallAtStart_ + realTime_
    int zoneOffset_ = 0;
    bool zoneSet_ = false;
    std::uint64_t frameCount_ = 0;
    friend struct ClockTestAccess;
};

}  // namespace engine
