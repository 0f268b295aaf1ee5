#pragma once
// The hot-activity scene, opened at a panel by its activity id.

#include <string>

#include "engine/core/NotBuiltYet.h"

class HotActivityUIScene {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("hot activities"); }
};
