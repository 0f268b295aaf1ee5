#pragma once
// The linked seven-day login dialog.

#include <string>

#include "engine/core/NotBuiltYet.h"

class SevenDaysInUIDialog {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("seven-day login"); }
};
