#pragma once
// The guild's home scene.
// Opened from the main menu bar and the lobby by pushing it on the scene stack.

#include <string>

#include "engine/core/NotBuiltYet.h"

class GuildUIScene {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("guild"); }
};
