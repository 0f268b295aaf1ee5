#pragma once
// The player's heroes.

#include <cstdint>

#include "engine/core/NotBuiltYet.h"

class HeroProxy {
  public:
    static HeroProxy& Instance() {
        static HeroProxy proxy;
        return proxy;
    }
    // The summed fight value of the heroes in the battle lineup.
    std::int64_t getFightValueInBattle() {
        NotBuiltYet("hero roster");
        return 0;
    }
};
