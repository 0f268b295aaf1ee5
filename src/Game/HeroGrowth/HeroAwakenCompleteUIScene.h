#pragma once
// The celebration after a hero's awakening: the new star and the skill it opened.

#include <string>

#include "engine/core/NotBuiltYet.h"

class HeroAwakenCompleteUIScene {
  public:
    static void Open(const std::string& hid) { engine::NotBuiltYetScreen("awakening result"); }
};
