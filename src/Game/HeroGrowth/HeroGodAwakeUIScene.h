#pragma once
// The god awakening of one hero.

#include <string>

#include "engine/core/NotBuiltYet.h"

class HeroGodAwakeUIScene {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("god awakening"); }
};
