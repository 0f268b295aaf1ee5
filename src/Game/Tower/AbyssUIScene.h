#pragma once
// The abyss scene.

#include <string>

#include "engine/core/NotBuiltYet.h"

class AbyssUIScene {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("abyss"); }
};
