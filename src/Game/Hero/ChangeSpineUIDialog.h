#pragma once
// The dialog that picks the hero shown in the lobby.

#include <string>

#include "engine/core/NotBuiltYet.h"

class ChangeSpineUIDialog {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("lobby hero"); }
};
