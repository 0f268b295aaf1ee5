#pragma once
// The scene of one hero, opened at a tab.

#include <string>

#include "engine/core/NotBuiltYet.h"

class HeroUIScene {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("heroes"); }
};
