#pragma once
// The level-up confirmation: the hero-level rows before and after, the experience and material it costs, and
// the action that sends the level-up once the player confirms.

#include <cstdint>

#include "Game/Hero/HeroGrowthConfigs.h"
#include "engine/core/Callback.h"

class HeroLevelUpUIDialog {
  public:
    static void open(const HeroLevelConfig& config_now, const HeroLevelConfig& config_confirm, int64_t exp_need,
                     int64_t goods_need, engine::Callback<void()> act_confirm);
};
