#include "platform/RestartHook.h"

#include "engine/core/Log.h"

namespace platform {

namespace {
std::function<void()>& hookSlot() {
    static std::function<void()> hook;
    return hook;
}
int requests = 0;
}  // namespace

void setRestartHook(std::function<void()> hook) { hookSlot() = std::move(hook); }

void requestRestart() {
    ++requests;
    engine::log::info("application restart requested");
    if (hookSlot()) hookSlot()();
}

int restartRequests() { return requests; }

}  // namespace platform
