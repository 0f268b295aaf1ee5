#pragma once
// The sky tower's state holder.

#include "engine/core/NotBuiltYet.h"

class SkyTowerProxy {
  public:
    // The layer reached in a tower (0 the common sky tower).
    static int GetLayer(int tower_type) {
        NotBuiltYet("sky tower");
        return 0;
    }
    // The sky-tower scene is open while its double-reward activity runs.
    static bool in_skytower_scene_and_double_reward() {
        NotBuiltYet("sky tower");
        return false;
    }
};
