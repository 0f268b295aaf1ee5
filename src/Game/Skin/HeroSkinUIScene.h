#pragma once
// The skin scene of one hero.

#include "engine/core/NotBuiltYet.h"

class HeroSkinUIScene {
  public:
    static void Open() { engine::NotBuiltYetScreen("hero skins"); }
};
