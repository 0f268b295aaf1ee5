#pragma once
// The relic strengthening scene.

#include "engine/core/NotBuiltYet.h"

class RelicStrengthenUIScene {
  public:
    static void Open() { engine::NotBuiltYetScreen("relics"); }
};
