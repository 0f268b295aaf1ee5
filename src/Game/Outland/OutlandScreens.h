#pragma once
// The outland's screens that other features open (framework/ui/ScreenEntry.h); still to come.

#include <string>
#include <string_view>

#include "framework/ui/ScreenEntry.h"

// The outland's main scene.
struct OutlandMainScreen {
    static constexpr std::string_view kClass = "OutlandMainUIScene";
    static constexpr std::string_view kFeature = "outland";
    std::string param;  // the tab, panel or item it opens at; empty for its default
};

// The outland's entrance dialog with its opening rewards.
struct OutlandEntranceScreen {
    static constexpr std::string_view kClass = "OutlandEntranceUIDialog";
    static constexpr std::string_view kFeature = "outland";
};
