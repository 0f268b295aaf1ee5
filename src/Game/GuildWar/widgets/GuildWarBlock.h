#pragma once
// The guild war's block on the guild's main panel: the season's step with its countdown, the sign-up count or
// the guild's progress, and the button that signs the player up with a lineup of six or opens the war.

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Guild/widgets/GuildMainBlocks.h"
#include "engine/core/Any.h"
#include "engine/core/Component.h"

class GuildWarBlock : public engine::Cloneable<GuildWarBlock>, public GuildCompetitionBlock {
  public:
    static constexpr int kSignUpHeroes = 6;

    void shown() override;
    void hidden() override;
    void redraw() override;
    void enter() override;
    // The sign-up lineup's commit: one hero id per slot, empty for an empty slot.
    void lineupCommitted(const std::vector<std::string>& hero_ids);

  private:
    void onInfo(const engine::Any& = {});
    void onSignedUp(const engine::Any&);
    // The second at which the block last asked for new data after a passed deadline.
    int32_t _asked_at = -1;
};
