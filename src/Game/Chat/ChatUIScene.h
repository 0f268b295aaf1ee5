#pragma once
// The chat scene with its channels.
// Opened from the main menu bar and the lobby by pushing it on the scene stack.

#include "engine/core/NotBuiltYet.h"

class ChatUIScene {
  public:
    static void Open() { engine::NotBuiltYetScreen("chat"); }
};
