#pragma once
// The summon scene.

#include "engine/core/NotBuiltYet.h"

class SummonNewUIScene {
  public:
    static void Open() { engine::NotBuiltYetScreen("summon"); }
};
