#pragma once
// The timed events scene, opened on one event.

#include <string>

#include "engine/core/NotBuiltYet.h"

class EventUIScene {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("timed events"); }
};
