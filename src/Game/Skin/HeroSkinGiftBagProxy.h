#pragma once
// The hero-skin gift-bag activity, as the lobby's login pop-ups ask it.

class HeroSkinGiftBagProxy {
  public:
    static HeroSkinGiftBagProxy& getInstance() {
        static HeroSkinGiftBagProxy proxy;
        return proxy;
    }
    // Whether the activity runs with skins configured and its current configuration greets at login.
    bool ShowLoginFace();
};
