#pragma once
// The armor strengthening scene, opened at one part of the shown hero.

#include "engine/core/NotBuiltYet.h"

class ArmorUpgradeUIScene {
  public:
    static void Open(int armor_part) { engine::NotBuiltYetScreen("armor upgrade"); }
};
