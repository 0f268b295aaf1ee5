#pragma once
// The guild war's replay scene.

#include "engine/core/NotBuiltYet.h"

class GuildWarFightUIScene {
  public:
    // Tells the open replay scene to skip to its result.
    static void SetSkip() { NotBuiltYet("guild war"); }
};
