#pragma once
// The towers' screens that other features open (framework/ui/ScreenEntry.h).

#include <string>
#include <string_view>

#include "framework/ui/ScreenEntry.h"

// A sky tower; "0" is the common tower, a profession's number its own.
struct SkyTowerScreen {
    static constexpr std::string_view kClass = "SkyTowerUIScene";
    std::string tower;
};

// The choice of the profession towers.
struct SkyTowerSelectScreen {
    static constexpr std::string_view kClass = "SkyTowerSelectUIScene";
    std::string param;  // the tab, panel or item it opens at; empty for its default
};

// The trial scene.
struct TrialScreen {
    static constexpr std::string_view kClass = "TrialUIScene";
};

// The abyss scene.
struct AbyssScreen {
    static constexpr std::string_view kClass = "AbyssUIScene";
    std::string param;  // the tab, panel or item it opens at; empty for its default
};
