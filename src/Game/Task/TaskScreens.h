#pragma once
// The tasks' screens that other features open (framework/ui/ScreenEntry.h).

#include <string>
#include <string_view>

#include "framework/ui/ScreenEntry.h"

// The tabs of the tasks dialog; the parameter is the tab's number.
enum class TaskTab { MAIN = 0, DAILY = 1, ACHIEVEMENT = 2 };

// The daily and weekly tasks.
struct TaskScreen {
    static constexpr std::string_view kClass = "TaskUIDialog";
    std::string param;  // the tab, panel or item it opens at; empty for its default
};

// The growth tasks of the first days.
struct GrowUpTaskScreen {
    static constexpr std::string_view kClass = "GrowUpTaskUIDialog";
    std::string param;  // the tab, panel or item it opens at; empty for its default
};
