#pragma once
// The seven-day newbie event.

#include <string>

#include "engine/core/NotBuiltYet.h"

class SevenDayUIDialog {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("seven-day event"); }
};
