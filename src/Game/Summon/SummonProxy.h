#pragma once
// The player's summon places: free counts, the level each place needs, and the summon red dots.

#include "engine/core/NotBuiltYet.h"

class SummonProxy {
  public:
    static SummonProxy& Instance() {
        static SummonProxy proxy;
        return proxy;
    }
    // Recomputes the summon red dots, some of which depend on ticket goods.
    static void RedDot() { NotBuiltYet("summon"); }
    // The free summons left on a place; 0 while the summon feature is still to come.
    int GetSummonFreeCount(int summon_place) {
        NotBuiltYet("summon");
        return 0;
    }
    // The level a place needs; 0 (no limit) while the summon feature is still to come.
    int GetPlaceNeedLevel(int summon_place) {
        NotBuiltYet("summon");
        return 0;
    }
};
