#pragma once
// The hot activities: their open times from the table and the player's red dots.

#include <vector>

#include "engine/core/NotBuiltYet.h"

enum class HotActivityType { CHARGE_ONCE = 103, WISH_GEM = 301, WISH_TRAIN = 304 };

class HotActivityConfigManager {
  public:
    static HotActivityConfigManager& getInstance() {
        static HotActivityConfigManager manager;
        return manager;
    }
    // Whether the activity has an open-time row that holds now.
    bool IsActivityOpenNow(HotActivityType type) {
        NotBuiltYet("hot activities");
        return false;
    }
    // The hot activities whose open time holds now.
    std::vector<HotActivityType> GetAllActiveHotActivityList() {
        NotBuiltYet("hot activities");
        return {};
    }
};

class HotActivityProxy {
  public:
    static HotActivityProxy& getInstance() {
        static HotActivityProxy proxy;
        return proxy;
    }
    bool GetHotActivityRedDot(HotActivityType type) {
        NotBuiltYet("hot activities");
        return false;
    }
    // Whether any hot activity has something waiting.
    bool CheckRedDot() {
        NotBuiltYet("hot activities");
        return false;
    }
};
