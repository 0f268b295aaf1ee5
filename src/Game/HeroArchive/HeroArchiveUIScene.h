#pragma once
// The hero archive, the list of every hero the game knows.
// Opened from the main menu bar and the lobby by pushing it on the scene stack.

#include "engine/core/NotBuiltYet.h"

class HeroArchiveUIScene {
  public:
    static void Open() { engine::NotBuiltYetScreen("hero archive"); }
};
