#pragma once
// The adventure's screens that other features open (framework/ui/ScreenEntry.h).

#include <string>
#include <string_view>

#include "framework/ui/ScreenEntry.h"

// The adventure board.
struct AdventureScreen {
    static constexpr std::string_view kClass = "AdventureUIScene";
    static constexpr const char* kSpecialTab = "2";
    std::string param;  // the tab, panel or item it opens at; empty for its default
};

// The exploration board's reward offer of one cell kind.
struct TanxianGridScreen {
    static constexpr std::string_view kClass = "TanxianGridUIDialog";
    int cfg_id = 0;
};

// The exploration board's stamina purchase.
struct TanxianBuyStaminaScreen {
    static constexpr std::string_view kClass = "TanxianBuyStaminaUIDialog";
};
