#pragma once
// The get-stronger guide.

#include <string>

#include "engine/core/NotBuiltYet.h"

class StrongerUIScene {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("get-stronger guide"); }
};
