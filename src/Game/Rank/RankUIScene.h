#pragma once
// The rank lists scene.

#include "engine/core/NotBuiltYet.h"

class RankUIScene {
  public:
    static void Open() { engine::NotBuiltYetScreen("ranks"); }
};
