#pragma once
// The adventure's state holder.

#include "engine/core/NotBuiltYet.h"

class AdventureManager {
  public:
    // The adventure scene is open while its double-reward activity runs.
    static bool in_adventure_scene_and_double_reward() {
        NotBuiltYet("adventure");
        return false;
    }
};
