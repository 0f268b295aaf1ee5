#pragma once
// The scene where a special armor devours other special armors and experience stones to rise in star.

#include "Game/SpecialArmor/SpecialArmorProxy.h"
#include "engine/core/NotBuiltYet.h"

class SpecialArmorDevourUIScene {
  public:
    // Pushes the scene for the armor.
    static void Open(const SpecialArmorPtr& armor) { engine::NotBuiltYetScreen("special armor devour"); }
};
