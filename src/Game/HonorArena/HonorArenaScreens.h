#pragma once
// The honor arena's screens that other features open (framework/ui/ScreenEntry.h).

#include <string>
#include <string_view>

#include "framework/ui/ScreenEntry.h"

// The honor arena scene, on the tab of the season's step.
struct HonorArenaScreen {
    static constexpr std::string_view kClass = "HonorArenaUIScene";
    std::string param;  // unused: the step picks the tab
};
