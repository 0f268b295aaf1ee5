#pragma once
// The privilege centre, opened at a panel.

#include <string>

#include "engine/core/NotBuiltYet.h"

class PrivilegeCenterUIDialog {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("privileges"); }
};
