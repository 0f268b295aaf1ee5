#pragma once
// The trial's state holder.

#include "engine/core/NotBuiltYet.h"

class TrialProxy {
  public:
    // The trial scene is open while its double-reward activity runs.
    static bool in_trial_scene_and_double_reward() {
        NotBuiltYet("trial");
        return false;
    }
};
