#pragma once
// The guild's screens that other features open (framework/ui/ScreenEntry.h).

#include <string>
#include <string_view>

#include "framework/ui/ScreenEntry.h"

// The guild scene: the hall, or the list of guilds for a player without one.
struct GuildScreen {
    static constexpr std::string_view kClass = "GuildUIScene";
    std::string param;  // the tab, panel or item it opens at; empty for its default
};
