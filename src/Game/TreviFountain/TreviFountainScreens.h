#pragma once
// The fountain's screens that other features open (framework/ui/ScreenEntry.h).

#include <string_view>

#include "framework/ui/ScreenEntry.h"

// The fountain scene.
struct TreviFountainScreen {
    static constexpr std::string_view kClass = "TreviFountainUIScene";
};
