#pragma once
// The player's campaign progress.

#include "engine/core/Callback.h"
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
    // Runs the continuation once the armor bag can take what that much fast-fight time would drop.
    static void CheckFastFightArmorDrop(int seconds, engine::Callback<void()> continuation) {
        NotBuiltYet("campaign");
        continuation();
    }
};
