#pragma once
// The sky tower's state holder.

#include "engine/core/NotBuiltYet.h"

class SkyTowerProxy {
  public:
    // The sky-tower scene is open while its double-reward activity runs.
    static bool in_skytower_scene_and_double_reward() {
        NotBuiltYet("sky tower");
        return false;
    }
};
