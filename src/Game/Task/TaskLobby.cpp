// What the tasks put in the lobby: the growth-task greeting after a login, and the task and growth-task buttons
// of the top bar.

#include "Game/Lobby/LobbyEntries.h"
#include "Game/Lobby/LobbyLoginPopupManager.h"
#include "Game/Task/TaskProxy.h"
#include "Game/Task/TaskScreens.h"
#include "framework/net/LogService.h"
#include "framework/ui/ScreenEntry.h"

namespace {
// Accepted or completed growth tasks; finished ones whose reward still shows do not count.
bool hasGrowUpTask() {
    return !TaskProxy::getInstance()
                .getTaskInfoShowByType(static_cast<int>(ServerShared::TaskType::GROW_UP), false, false)
                .empty();
}

const bool kGrowUp = LobbyLoginPopupManager::AddGreeting({
    .dialog = "GrowUpTaskUIDialog",
    .level = Tavrel::DialogExclusiveLevel::GROW_UP,
    .due = hasGrowUpTask,
});

const lobby::Entry kTaskEntry{"task", {.open = [] {
                                  Tavrel::LogService::LogButtonClick("main_task");
                                  Tavrel::openScreen(TaskScreen{});
                              }}};

// The bar asks again on each task update.
const lobby::Entry kGrowUpEntry{
    "grow_up_task",
    {.shown = hasGrowUpTask,
     .red = [] { return TaskProxy::getInstance().haveTypeTaskReward(ServerShared::TaskType::GROW_UP); },
     .open = [] { Tavrel::openScreen(GrowUpTaskScreen{}); }}};
}  // namespace
