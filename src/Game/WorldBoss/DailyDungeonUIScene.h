#pragma once
// The daily challenge hub.

#include "engine/core/NotBuiltYet.h"

class DailyDungeonUIScene {
  public:
    static void Open() { engine::NotBuiltYetScreen("daily challenges"); }
};
