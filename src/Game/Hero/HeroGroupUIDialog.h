#pragma once
// The hero group dialog: the groups a hero belongs to and their bonuses.

#include <cstdint>

#include "engine/core/NotBuiltYet.h"

class HeroGroupUIDialog {
  public:
    static void ShowDialog(int32_t hero_cfg_id) { engine::NotBuiltYetScreen("hero groups"); }
};
