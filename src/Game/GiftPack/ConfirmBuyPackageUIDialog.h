#pragma once
// The gift centre's purchase confirmation.

#include <cstdint>
#include <string>

#include "engine/core/NotBuiltYet.h"

class ConfirmBuyPackageUIDialog {
  public:
    // Shows a summon pack's rewards with its store product and buys it on confirmation.
    static void ShowSummonRewards(const std::string& rewards, int32_t charge_cfg_id) {
        engine::NotBuiltYetScreen("gift centre");
    }
};
