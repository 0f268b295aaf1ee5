#pragma once
// The dialog that buys coins for diamonds.

#include <string>

#include "engine/core/NotBuiltYet.h"

class BuyCoinUIDialog {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("buy coins"); }
};
