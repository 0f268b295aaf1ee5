#pragma once
// The summon screens other features open by name (framework/ui/ScreenEntry.h).

#include <cstdint>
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

// The egg machine.
struct EggMachineScreen {
    static constexpr std::string_view kClass = "EggMachineUIDialog";
};

// The lucky cat.
struct LuckyCatScreen {
    static constexpr std::string_view kClass = "LuckyCatUIDialog";
};

// Composing or awakening one hero from its fragments.
struct FragmentSummonScreen {
    static constexpr std::string_view kClass = "FragmentSummonUIScene";
    int32_t hero = 0;           // the hero's config id
    bool from_archive = false;  // the hero archive opens it so, and the page is told
};

// The discount goods of the limited summon, to buy before pulling.
struct LimitSummonDiscountGoodsScreen {
    static constexpr std::string_view kClass = "LimitSummonDiscountGoodsUIDialog";
};

// What a summon place may give, with its rates.
struct SummonPlaceRewardScreen {
    static constexpr std::string_view kClass = "SummonPlaceRewardUIDialog";
    int32_t place = 0;
    float mask_alpha = 0;
};
