#pragma once
// The summon screens other features open by name (framework/ui/ScreenEntry.h).

#include <string>
#include <string_view>
#include "framework/ui/ScreenEntry.h"

// The summon hall.
struct SummonScreen {
    static constexpr std::string_view kClass = "SummonNewUIScene";
    std::string tab;  // a summon tab number; empty opens the hero summon
};

// The wishing well.
struct WishScreen {
    static constexpr std::string_view kClass = "WishUIScene";
};

// The limited summon event.
struct EventLimitSummonScreen {
    static constexpr std::string_view kClass = "EventLimitSummonUIScene";
};
