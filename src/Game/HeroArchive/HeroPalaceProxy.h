#pragma once
// The hero palace's state and red dots.

#include <cstdint>

enum class HeroPalaceCheckRedDotType : int32_t { NONE = 0, HERO = 1, AWAKE = 2, SKIN = 3 };

class HeroPalaceProxy {
  public:
    static HeroPalaceProxy& getInstance();
    void CheckRedDot(HeroPalaceCheckRedDotType type, int32_t hero_cid);
};
