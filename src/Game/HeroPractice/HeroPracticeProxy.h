#pragma once
// The hero practice activity: whether a season runs, its entrance, and the player's red dot.

#include <string>

#include "engine/core/NotBuiltYet.h"

class HeroPracticeProxy {
  public:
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
};
