#pragma once
// The guild's home scene.
// Opened from the main menu bar and the lobby by pushing it on the scene stack.

#include "engine/core/NotBuiltYet.h"

class GuildUIScene {
  public:
    static void Open() { engine::NotBuiltYetScreen("guild"); }
};
