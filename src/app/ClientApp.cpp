/*
 * Boots the client and drives its frames at sixty a second until the world is asked to quit. run()
 * calls boot() itself, while an outside driver calls boot() once and then frame() at its own pace.
 * A restart is only a wish kept in a process-wide flag: it ends the loop like a normal quit, and
 * run() acts on it after audio and window are closed.
 */
#include "app/ClientApp.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/AppHosts.h"
#include "app/GameRunner.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "platform/RestartHook.h"

namespace app {
namespace {

// A function-local static, so the static requestRestart() can set it without a ClientApp at hand.
// Nothing sets it back to false.
bool& restartWanted() {
    static bool wanted = false;
    return wanted;
}

constexpr double kFrameSeconds = 1.0 / 60;

}  // namespace

ClientApp::ClientApp(Options options, std::vector<std::string> args)
    : options_(std::move(options)), args_(std::move(args)) {}

// Replaces nothing by itself: the current frame still finishes, and the exec follows in run(). A
// driver that steps frames has to look at restartRequested() on its own.
void ClientApp::requestRestart() {
    restartWanted() = true;
    engine::World::instance().requestQuit();
}

bool ClientApp::restartRequested() { return restartWanted(); }

bool ClientApp::quitRequested() const { return engine::World::instance().quitRequested(); }

bool ClientApp::boot() {
    engine::log::setFile(engine::paths::persistent() + "/client.log");
    engine::log::info("corvala {} starting; data in {}", CORVALA_VERSION, engine::paths::persistent());
    platform::setRestartHook(&ClientApp::requestRestart);
    if (options_.headless) engine::Clock::instance().useSteps(kFrameSeconds, engine::Clock::instance().wallSeconds());
    engine::WindowOptions window;
    window.headless = options_.headless;
    if (!engine::Window::open(window)) {
        std::fprintf(stderr, "corvala: no display to open a window on; try --headless --screenshot FILE\n");
        return false;
    }
    // A window the player sees is heard too; a headless run (the journeys, the monkeys, screenshots) stays silent.
    if (!options_.headless && engine::audio::open()) engine::log::info("audio: the sound device is open");
    // The hosts must be in place before the runner is asked for, because its start-up code already
    // calls through them, for example uiHost() for the mute events.
    installHosts();
    GameRunner::Instance();
    return true;
}

void ClientApp::frame() { engine::World::instance().frame(); }

int ClientApp::run() {
    if (!boot()) return 1;
    auto& world = engine::World::instance();
    // Zero means no limit: a headless run without a screenshot path goes on until something
    // requests a quit.
    double headlessLimit = options_.screenshot.empty() ? 0 : options_.screenshotAfter;
    while (!world.quitRequested()) {
        auto begin = std::chrono::steady_clock::now();
        frame();
        if (options_.headless && headlessLimit > 0 &&
            engine::Clock::instance().realtimeSinceStartup() >= headlessLimit) {
            bool saved = engine::Window::current()->screenshot(options_.screenshot);
            engine::Window::close();
            return saved ? 0 : 1;
        }
        // Headless frames keep the window's pace too, so the servers' answers arrive in the game time they take.
        auto spent = std::chrono::steady_clock::now() - begin;
        auto budget = std::chrono::duration<double>(kFrameSeconds);
        // A frame that took 5 ms sleeps for about 11.7 ms. One that overran its 16.7 ms does not
        // sleep, and the lost time is not made up later.
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
    engine::audio::close();
    engine::Window::close();
    if (restartWanted()) restartProcess();
    return 0;
}

void ClientApp::restartProcess() {
    engine::log::info("restarting");
    std::vector<char*> argv;
    for (auto& a : args_) argv.push_back(a.data());
    argv.push_back(nullptr);
    // execv returns only when it fails, so the error line below is reached only then and run()
    // goes on to return 0. The pointers in argv point into args_, which must stay untouched until
    // the call.
    execv("/proc/self/exe", argv.data());
    engine::log::error("restart failed; exiting instead");
}

}  // namespace app
