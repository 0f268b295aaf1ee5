#pragma once
// The shop's screens that other features open (framework/ui/ScreenEntry.h).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "framework/ui/ScreenEntry.h"

// The shop scene; the parameter is the tab's number.
struct ShopScreen {
    static constexpr std::string_view kClass = "ShopUIScene";
    std::string tab;  // empty opens the first tab
};

// The coin exchange: gold for coins, once or for every exchange left.
struct BuyCoinScreen {
    static constexpr std::string_view kClass = "BuyCoinConfirmUIDialog";
};

// The count picker of a purchase whose price depends on the count: `price` gives the cost of a count in the
// money `cost_type`, and `confirm` gets the count chosen. An empty title keeps the dialog's own.
struct BuyCountScreen {
    static constexpr std::string_view kClass = "BuyCountSelectUIDialog";
    std::string content;
    int cost_type = 0;
    engine::Callback<int(int)> price;
    engine::Callback<void(int32_t)> confirm;
    std::string title;
    // The most the player may pick; 0 offers nothing (the count is 0), and below 0 keeps the picker's own.
    int32_t max_count = -1;
};
