#pragma once
// The campaign screen, the first thing the player sees after login.

#include "engine/core/NotBuiltYet.h"

class DungeonUIScene {
  public:
    static void Initialize() { NotBuiltYet("campaign"); }
    static void Uninitialize() { NotBuiltYet("campaign"); }
};
