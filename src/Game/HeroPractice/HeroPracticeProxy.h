#pragma once
// The hero practice activity: whether a season runs, its entrance, and the player's red dot.

#include <string>

#include "engine/core/NotBuiltYet.h"

class HeroPracticeProxy {
  public:
    // The summon kind the practice's limited-time summon shows; 17 is the god-shard summon.
    static constexpr int kGodDebrisSummon = 17;

    static HeroPracticeProxy& getInstance() {
        static HeroPracticeProxy proxy;
        return proxy;
    }
    // Whether a season is open for this player (level, switch and a current configuration).
    bool CheckActivityOpen() {
        NotBuiltYet("hero practice");
        return false;
    }
    bool CheckRedDot() {
        NotBuiltYet("hero practice");
        return false;
    }
    // The current season's entrance label (a text key) and icon name; empty without a season.
    std::string EntranceName() { return {}; }
    std::string EntranceIcon() { return {}; }
    // The current season's screen figure; empty without one.
    std::string ScreenFigureName() { return {}; }

    int current_summon_type = 0;
};
