#pragma once
// The palace page of one hero, opened from the archive's palace tab for the hero the palace store shows.

#include "engine/core/NotBuiltYet.h"

class HeroPalaceUIScene {
  public:
    static void Open() { engine::NotBuiltYetScreen("hero palace page"); }
};
