#pragma once
// The holiday event scene.

#include "engine/core/NotBuiltYet.h"

class ActivityHolidayUIScene {
  public:
    static void Open() { engine::NotBuiltYetScreen("holiday event"); }
};
