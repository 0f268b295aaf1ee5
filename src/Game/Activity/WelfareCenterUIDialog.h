#pragma once
// The welfare centre, opened at a page.

#include <string>

#include "engine/core/NotBuiltYet.h"

class WelfareCenterUIDialog {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("welfare centre"); }
};
