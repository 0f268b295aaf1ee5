#pragma once
// The golden apple's block on the guild's main panel: the season's step with its countdown or the guild's
// progress, and the button that signs the guild up (with its heroes' attributes) or opens the battle.

#include <cstdint>

#include "Game/Guild/widgets/GuildMainBlocks.h"
#include "engine/core/Any.h"
#include "engine/core/Component.h"

class GuildAppleBlock : public engine::Cloneable<GuildAppleBlock>, public GuildCompetitionBlock {
  public:
    void shown() override;
    void hidden() override;
    void redraw() override;
    void enter() override;

  private:
    void onInfo(const engine::Any& = {});
    void onHeroAttributes(const engine::Any&);
    // The second at which the block last asked for new data after a passed deadline.
    int32_t _asked_at = -1;
};
