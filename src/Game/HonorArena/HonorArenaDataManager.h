#pragma once
// The honor arena's season state.

#include "engine/core/NotBuiltYet.h"

class HonorArenaDataManager {
  public:
    static void Initialize() { NotBuiltYet("honor arena"); }
    // Whether a season is open now.
    static bool IsOpen() {
        NotBuiltYet("honor arena");
        return false;
    }
};
