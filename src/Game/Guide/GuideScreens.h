#pragma once
// The guide's screens that other features open (framework/ui/ScreenEntry.h).

#include <string_view>

#include "framework/ui/ScreenEntry.h"

// What the last update brought.
struct UpdateNoticeScreen {
    static constexpr std::string_view kClass = "EventGengxinUIDialog";
};
