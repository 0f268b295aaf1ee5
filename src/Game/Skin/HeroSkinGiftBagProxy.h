#pragma once
// The hero-skin gift-bag activity, as the lobby's login pop-ups ask it.

#include "engine/core/StartOverInstance.h"

class HeroSkinGiftBagProxy {
  public:
    static HeroSkinGiftBagProxy& getInstance() {
        return engine::instanceUntilStartOver<HeroSkinGiftBagProxy>([] { return new HeroSkinGiftBagProxy; });
    }
    // Whether the activity runs with skins configured and its current configuration greets at login.
    bool ShowLoginFace();
};
