#pragma once
// The returning-player activity scene.

#include <string>

#include "engine/core/NotBuiltYet.h"

class ActivityUserBackUIScene {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("returning-player activity"); }
};
