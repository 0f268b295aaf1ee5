#pragma once
// The god event dialog, opened at an item.

#include <string>

#include "engine/core/NotBuiltYet.h"

class EventUIDialog {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("timed events"); }
};
