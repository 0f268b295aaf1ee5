#pragma once
// The activity centre's state.

#include "engine/core/NotBuiltYet.h"

class ActivityCenterManager {
  public:
    static void initialize() { NotBuiltYet("activity"); }
    static void uninitialize() { NotBuiltYet("activity"); }
};
