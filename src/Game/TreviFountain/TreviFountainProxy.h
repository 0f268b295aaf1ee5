#pragma once
// The wishing fountain: whether it is open and whether it has something for the player.

#include "engine/core/NotBuiltYet.h"

class TreviFountainProxy {
  public:
    static TreviFountainProxy& getInstance() {
        static TreviFountainProxy proxy;
        return proxy;
    }
    bool IsOpen() {
        NotBuiltYet("wishing fountain");
        return false;
    }
    bool EventShowRedDot() {
        NotBuiltYet("wishing fountain");
        return false;
    }
};
