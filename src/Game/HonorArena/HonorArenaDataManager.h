#pragma once
// The honor arena's season state.

#include "engine/core/NotBuiltYet.h"

class HonorArenaDataManager {
  public:
    static void Initialize() { NotBuiltYet("honor arena"); }
    // Whether a season is open now. Until the arena is built it answers open, so that its entrance goes on to
    // the arena's screen, which says on screen that it is still to come, instead of naming a season.
    static bool IsOpen() {
        NotBuiltYet("honor arena");
        return true;
    }
};
