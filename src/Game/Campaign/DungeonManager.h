#pragma once
// The player's campaign progress.

#include "engine/core/NotBuiltYet.h"

class DungeonManager {
  public:
    static DungeonManager& getInstance() {
        static DungeonManager instance;
        return instance;
    }
    // The furthest campaign stage reached.
    int cur_max_dungeon_id() const {
        NotBuiltYet("campaign");
        return 0;
    }
};
