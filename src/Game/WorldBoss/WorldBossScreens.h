#pragma once
// The daily challenges' screens that other features open (framework/ui/ScreenEntry.h).

#include <string>
#include <string_view>

#include "framework/ui/ScreenEntry.h"

// The daily challenge hub: adventure, the sky tower, the trial, the world boss and the abyss.
struct DailyDungeonScreen {
    static constexpr std::string_view kClass = "DailyDungeonUIScene";
    std::string param;  // unused; the hub has one page
};

// The world boss's prepare scene, on the highest boss the player has unlocked (the first boss while none is).
struct WorldBossPrepareScreen {
    static constexpr std::string_view kClass = "WorldBossPrepareUIScene";
};
