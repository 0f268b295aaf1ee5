#pragma once
// The shop scene.

#include "engine/core/NotBuiltYet.h"

class ShopUIScene {
  public:
    static void Open() { engine::NotBuiltYetScreen("shop"); }
};
