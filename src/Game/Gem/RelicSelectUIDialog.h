#pragma once
// Picks an unworn relic for the hero shown on the hero screen.

#include "engine/core/NotBuiltYet.h"

class RelicSelectUIDialog {
  public:
    static void Open() { engine::NotBuiltYetScreen("relics"); }
};
