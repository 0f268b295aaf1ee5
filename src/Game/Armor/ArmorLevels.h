#pragma once
// The armor level the campaign lets the player make: the level of the furthest stage's boss, in steps of five.

#include <cstdint>

namespace Utils {

// Rounded down to a multiple of five, at least 1: 4 gives 1, 14 gives 10.
int32_t GetArmorLevel(int32_t npc_level);
// 1 when the stage or its boss has no row.
int32_t GetArmorCanMakeLevel(int32_t cur_max_dungeon_id);

}  // namespace Utils
