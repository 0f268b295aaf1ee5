#pragma once
// The lucky-cat dialog.

#include <string>

#include "engine/core/NotBuiltYet.h"

class LuckyCatUIDialog {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("lucky cat"); }
};
