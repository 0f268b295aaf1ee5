#pragma once
// The opponent of the next fight between two players, as its statistics show them. The feature that starts the
// fight names the opponent (the arena's challenge, a replay from a report list); the fight takes the card when
// its result opens, so one fight's opponent never shows in the next:
//
//   FightOpponent::set(target.face(), target.face_frame_id(), target.name(), true);
//   statistics->otherface = FightOpponent::take();

#include <cstdint>
#include <memory>
#include <string>

#include "Game/Battle/BattleInterfaces.h"

namespace FightOpponent {

void set(std::string face, int32_t face_frame, std::string name, bool player_attacks);
// The card last set, forgotten as it is taken; null when none was set since.
std::shared_ptr<OtherFace> take();

}  // namespace FightOpponent
