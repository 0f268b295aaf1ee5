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
    // The config id of the player's main hero, 0 when there is none.
    int getMainHeroCid() {
        NotBuiltYet("hero roster");
        return 0;
    }
    void setShowHero(int cid) { NotBuiltYet("hero roster"); }
    // The summed fight value of the heroes in the battle lineup.
    std::int64_t getFightValueInBattle() {
        NotBuiltYet("hero roster");
        return 0;
    }
};
