#pragma once
// The count picker of a purchase whose price depends on the count.

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/NotBuiltYet.h"

class BuyCountSelectUIDialog {
  public:
    // Opens the picker with its text, the money type paid, the price of a count and what a confirmed count does.
    static void Open(const std::string& content, int cost_type, engine::Callback<int(int)> price,
                     engine::Callback<void(int)> confirm) {
        engine::NotBuiltYetScreen("shops");
    }
};
