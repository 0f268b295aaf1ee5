#pragma once
// The welfare centre, opened at a page.

#include <string>

#include "engine/core/NotBuiltYet.h"

class WelfareCenterUIDialog {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("welfare centre"); }
    // Whether the dialog is open now; false while the welfare centre is still to come.
    static bool IsOpen() {
        NotBuiltYet("welfare centre");
        return false;
    }
    // Shows or hides the input mask over the whole dialog.
    static void SetUIMask(bool shown) { NotBuiltYet("welfare centre"); }
};
