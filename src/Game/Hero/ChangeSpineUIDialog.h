#pragma once
// The dialog that picks the hero shown in the lobby.

#include "engine/core/NotBuiltYet.h"

class ChangeSpineUIDialog {
  public:
    static void Open() { engine::NotBuiltYetScreen("lobby hero"); }
};
