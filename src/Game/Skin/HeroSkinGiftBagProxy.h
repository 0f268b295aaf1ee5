#pragma once
// The hero-skin gift-bag activity.

#include "engine/core/NotBuiltYet.h"

class HeroSkinGiftBagProxy {
  public:
    static HeroSkinGiftBagProxy& getInstance() {
        static HeroSkinGiftBagProxy proxy;
        return proxy;
    }
    // Whether the activity runs with skins configured and its current configuration greets at login.
    bool ShowLoginFace() {
        NotBuiltYet("skin gift bags");
        return false;
    }
};
