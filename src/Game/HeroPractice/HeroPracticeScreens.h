#pragma once
// The hero practice's screens that other features open (framework/ui/ScreenEntry.h).

#include <string_view>

#include "framework/ui/ScreenEntry.h"

// The hero practice scene.
struct HeroPracticeScreen {
    static constexpr std::string_view kClass = "ActivityHeroPracticeUIScene";
};
