#pragma once
// The player group template has a place for each of the row's six slots ("Slot_01" to "Slot_06"). A fight scene
// hides the places beyond the team size, which never get a fighter and would show an empty white portrait.

#include <string>

#include "engine/core/Node.h"
#include "framework/assets/CommonGlobalConfig.h"

namespace PlayerGroupSlots {

inline constexpr int kSlots = 6;

inline void hideBeyondTeamSize(engine::Node* group) {
    if (!group) return;
    const int team = Tavrel::CommonGlobalConfig::Instance().BATTLE_TEAM_HERO_COUNT_MAX;
    for (int i = 1; i <= kSlots; ++i)
        if (engine::Node* place = group->findDeep("Slot_0" + std::to_string(i))) place->setActive(i <= team);
}

}  // namespace PlayerGroupSlots
