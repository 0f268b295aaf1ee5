#pragma once
// The lucky cat: whether the player's diamonds reach its next step.

#include "engine/core/NotBuiltYet.h"

class LuckyCatManager {
  public:
    static LuckyCatManager& getInstance() {
        static LuckyCatManager manager;
        return manager;
    }
    bool CheckRedDot() {
        NotBuiltYet("lucky cat");
        return false;
    }
};
