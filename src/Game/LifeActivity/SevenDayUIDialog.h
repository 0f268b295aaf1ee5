#pragma once
// The seven-day newbie event.

#include "engine/core/NotBuiltYet.h"

class SevenDayUIDialog {
  public:
    static void Open() { engine::NotBuiltYetScreen("seven-day event"); }
};
