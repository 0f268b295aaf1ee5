#pragma once
// The activity centre's state.

#include "engine/core/NotBuiltYet.h"

class ActivityCenterManager {
  public:
    static void initialize() { NotBuiltYet("activity"); }
    static void uninitialize() { NotBuiltYet("activity"); }
    // Whether the newbie activities still run for the player; false while the centre is still to come.
    static bool haveNewActivityOrNewDay() {
        NotBuiltYet("activity");
        return false;
    }
};
