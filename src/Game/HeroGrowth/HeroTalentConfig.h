#pragma once
// The hero talent table: per talent and level, the cost of the next level.

#include <cstdint>

#include "Game/Hero/HeroEnums.h"

class HeroTalentConfigManager {
  public:
    static HeroTalentConfigManager& getInstance();
    // Whether the talent has a row for the level after `level`.
    bool HasNextLevel(ServerShared::HeroTalent talent, int32_t level) const;
};
