#pragma once
// The daily challenges' screens that other features open (framework/ui/ScreenEntry.h); still to come.

#include <string>
#include <string_view>

#include "framework/ui/ScreenEntry.h"

// The daily challenge hub.
struct DailyDungeonScreen {
    static constexpr std::string_view kClass = "DailyDungeonUIScene";
    static constexpr std::string_view kFeature = "daily challenges";
    std::string param;  // the tab, panel or item it opens at; empty for its default
};
