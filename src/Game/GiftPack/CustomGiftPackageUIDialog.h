#pragma once
// The custom-gift dialog, opened at a gift index.

#include <string>

#include "engine/core/NotBuiltYet.h"

class CustomGiftPackageUIDialog {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("custom gift"); }
};
