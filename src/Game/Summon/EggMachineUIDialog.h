#pragma once
// The egg-machine dialog.

#include <string>

#include "engine/core/NotBuiltYet.h"

class EggMachineUIDialog {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("egg machine"); }
};
