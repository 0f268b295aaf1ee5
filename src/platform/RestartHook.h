#pragma once
// Restarting the application is the app's business; the layers below ask for it through this hook, which the
// app sets at start-up. Without a hook a restart request is logged and counted, so tests can see it.

#include <functional>

namespace platform {

void setRestartHook(std::function<void()> hook);
void requestRestart();
// How many restarts were asked for in this process.
int restartRequests();

}  // namespace platform
