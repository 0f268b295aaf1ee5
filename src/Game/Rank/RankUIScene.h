#pragma once
// The rank lists scene.

#include <string>

#include "engine/core/NotBuiltYet.h"

class RankUIScene {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("ranks"); }
    // While the scene is open, shows the tower panel of a tower layer rank type (5 soldier, 6 archer, 7 wizard).
    static void SkyTowerShowPanel(int rank_type) { engine::NotBuiltYet("ranks"); }
};
