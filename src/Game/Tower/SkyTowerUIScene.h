#pragma once
// The sky tower scene of one tower kind.

#include <string>

#include "engine/core/NotBuiltYet.h"

class SkyTowerUIScene {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("sky tower"); }
};
