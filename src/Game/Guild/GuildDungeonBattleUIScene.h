#pragma once
// The guild dungeon's fight screen.

#include "engine/core/NotBuiltYet.h"

class GuildDungeonBattleUIScene {
  public:
    static void Initialize() { NotBuiltYet("guild"); }
};
