#pragma once
// The shared reward pop-up.

#include <string>
#include <vector>

#include "Game/Item/Thing.h"
#include "engine/core/Callback.h"
#include "engine/core/NotBuiltYet.h"

class RewardUIDialog {
  public:
    // Opens the pop-up with the items; while one is open, the set waits for it to close.
    static void showRewards(const std::vector<ThingPtr>& things, bool show_name, const std::string& title,
                            engine::Callback<void()> close_callback, bool show_double_bonues, int max_bonus_index) {
        engine::NotBuiltYetScreen("reward dialog");
    }
};
