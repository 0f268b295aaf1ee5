#pragma once
// The arena entrance scene: the arena and the war of the gods.

#include "engine/core/NotBuiltYet.h"

class PvpEntranceUIScene {
  public:
    static void Open() { engine::NotBuiltYetScreen("arena"); }
};
