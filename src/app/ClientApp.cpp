#include "app/ClientApp.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"

namespace app {
namespace {

bool& restartWanted() {
    static bool wanted = false;
    return wanted;
}

constexpr double kFrameSeconds = 1.0 / 60;

}  // namespace

ClientApp::ClientApp(Options options, std::vector<std::string> args)
    : options_(std::move(options)), args_(std::move(args)) {}

void ClientApp::requestRestart() {
    restartWanted() = true;
    engine::World::instance().requestQuit();
}

bool ClientApp::restartRequested() { return restartWanted(); }

bool ClientApp::quitRequested() const { return engine::World::instance().quitRequested(); }

void ClientApp::boot() {
    engine::log::setFile(engine::paths::persistent() + "/client.log");
    engine::log::info("corvala {} starting; data in {}", CORVALA_VERSION, engine::paths::persistent());
    if (options_.headless) engine::Clock::instance().useSteps(kFrameSeconds, engine::Clock::instance().wallSeconds());
}

void ClientApp::frame() { engine::World::instance().frame(); }

int ClientApp::run() {
    boot();
    auto& world = engine::World::instance();
    double headlessLimit = options_.screenshot.empty() ? 0 : options_.screenshotAfter;
    while (!world.quitRequested()) {
        auto begin = std::chrono::steady_clock::now();
        frame();
        if (options_.headless) {
            if (headlessLimit > 0 && engine::Clock::instance().realtimeSinceStartup() >= headlessLimit) break;
            continue;
        }
        auto spent = std::chrono::steady_clock::now() - begin;
        auto budget = std::chrono::duration<double>(kFrameSeconds);
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
    if (restartWanted()) restartProcess();
    return 0;
}

void ClientApp::restartProcess() {
    engine::log::info("restarting");
    std::vector<char*> argv;
    for (auto& a : args_) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv("/proc/self/exe", argv.data());
    engine::log::error("restart failed; exiting instead");
}

}  // namespace app
