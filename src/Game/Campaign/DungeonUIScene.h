#pragma once
// The campaign screen, the first thing the player sees after login.

#include <string>

#include "engine/core/NotBuiltYet.h"

class DungeonUIScene {
  public:
    static void Initialize() { NotBuiltYet("campaign"); }
    static void Uninitialize() { NotBuiltYet("campaign"); }
    // Pushes the campaign; the parameter picks the stage it opens at, empty for the current one.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("campaign"); }
};
