#pragma once
// The guild war's screens that other features open (framework/ui/ScreenEntry.h); still to come.

#include <string_view>

#include "framework/ui/ScreenEntry.h"

// The guild war's scene: the season, the bracket and the matches.
struct GuildWarScreen {
    static constexpr std::string_view kClass = "GuildWarUIScene";
    static constexpr std::string_view kFeature = "guild war";
};
