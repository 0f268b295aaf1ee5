#pragma once
// The daily challenge hub.

#include <string>

#include "engine/core/NotBuiltYet.h"

class DailyDungeonUIScene {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("daily challenges"); }
};
