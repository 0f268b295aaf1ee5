#pragma once
// The player-life events' screens that other features open (framework/ui/ScreenEntry.h).

#include <string>
#include <string_view>

#include "framework/ui/ScreenEntry.h"

// The new player's events.
struct NewbieScreen {
    static constexpr std::string_view kClass = "ActivityNewbieUIScene";
    std::string param;  // the tab, panel or item it opens at; empty for its default
};

// The server-opening events.
struct KFHDScreen {
    static constexpr std::string_view kClass = "ActivityKFHDUIScene";
};

// The events for a player who comes back.
struct UserBackScreen {
    static constexpr std::string_view kClass = "ActivityUserBackUIScene";
};
