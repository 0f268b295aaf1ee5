#pragma once
// The bag dialog: items, fragments, gems and armor.

#include <string>

#include "engine/core/NotBuiltYet.h"

class BagUIDialog {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("bag"); }
};
