#pragma once
// The outland's main scene.

#include "engine/core/NotBuiltYet.h"

class OutlandMainUIScene {
  public:
    static void Open() { engine::NotBuiltYetScreen("outland"); }
};
