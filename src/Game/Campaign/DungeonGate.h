#pragma once
// The campaign's gate in front of what a stage unlocks.

#include <cstdint>

namespace Utils {

// A stage is unlocked once the furthest stage reached is at least it; otherwise toasts which stage to clear.
bool CheckDungeonIdNeedAndPrompt(int32_t need_dungeon_id);

}  // namespace Utils
