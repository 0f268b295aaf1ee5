#pragma once
// The player's dress parts.

#include "engine/core/NotBuiltYet.h"

class HeroDressProxy {
  public:
    static HeroDressProxy& getInstance() {
        static HeroDressProxy proxy;
        return proxy;
    }
    // The dresses no hero wears; 0 while dresses are still to come.
    int GetUndressedDressCount() {
        NotBuiltYet("dress");
        return 0;
    }
};
