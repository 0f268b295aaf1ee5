#pragma once
// The guild dungeon's state.

#include "engine/core/NotBuiltYet.h"

class GuildDungeonManager {
  public:
    static void Initialize() { NotBuiltYet("guild"); }
};
