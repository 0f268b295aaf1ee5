#pragma once
// The golden apple's screens that other features open (framework/ui/ScreenEntry.h); still to come.

#include <string_view>

#include "framework/ui/ScreenEntry.h"

// The golden apple's scene.
struct GuildAppleScreen {
    static constexpr std::string_view kClass = "GuildAppleUIScene";
    static constexpr std::string_view kFeature = "golden apple";
};
