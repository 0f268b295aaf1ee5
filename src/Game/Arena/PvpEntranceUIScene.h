#pragma once
// The arena entrance scene: the arena and the war of the gods.

#include <string>

#include "engine/core/NotBuiltYet.h"

class PvpEntranceUIScene {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("arena"); }
};
