#pragma once
// The honor arena's screens that other features open (framework/ui/ScreenEntry.h); still to come.

#include <string>
#include <string_view>

#include "framework/ui/ScreenEntry.h"

// The honor arena scene.
struct HonorArenaScreen {
    static constexpr std::string_view kClass = "HonorArenaUIScene";
    static constexpr std::string_view kFeature = "honor arena";
    std::string param;  // the tab, panel or item it opens at; empty for its default
};
