#pragma once
// The summon scene.

#include <string>

#include "Game/Summon/SummonEnums.h"
#include "engine/core/NotBuiltYet.h"

class SummonNewUIScene {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("summon"); }
    static void Open(ServerShared::SummonTab tab) { engine::NotBuiltYetScreen("summon"); }
};
