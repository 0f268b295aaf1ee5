#pragma once
// The campaign's screens that other features open (framework/ui/ScreenEntry.h).

#include <string>
#include <string_view>

#include "framework/ui/ScreenEntry.h"

// The campaign map; opening it while it shows does nothing.
struct DungeonScreen {
    static constexpr std::string_view kClass = "DungeonUIScene";
    std::string param;  // the tab, panel or item it opens at; empty for its default
};
