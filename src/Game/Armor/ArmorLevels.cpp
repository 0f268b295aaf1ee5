/*
 * Finds the makeable armor level by going from the dungeon row to its boss's NPC row and rounding
 * that NPC's level, where integer division does the rounding down.
 */
#include "Game/Armor/ArmorLevels.h"

#include <algorithm>

#include "Game/Battle/SkillTables.h"
#include "Game/Campaign/DungeonConfig.h"

namespace Utils {

namespace {
constexpr int32_t kArmorLevelStep = 5;
}  // namespace

int32_t GetArmorLevel(int32_t npc_level) { return std::max(1, npc_level / kArmorLevelStep * kArmorLevelStep); }

int32_t GetArmorCanMakeLevel(int32_t cur_max_dungeon_id) {
    auto stage = DungeonConfig::Get(cur_max_dungeon_id);
    if (!stage) return 1;
    auto boss = NpcConfig::Get(stage->boss_monster_npc_id);
    return boss ? GetArmorLevel(boss->level) : 1;
}

}  // namespace Utils
