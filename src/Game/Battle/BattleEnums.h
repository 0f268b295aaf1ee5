#pragma once
// The battle vocabulary shared with the server: who a fighter is, and what kind of change a result carries.

#include <cstdint>

#include "Game/Hero/HeroEnums.h"
#include "protocol/ServerShared.h"

namespace ServerShared {

enum class EntityType : int32_t { NONE = 0, HERO = 1, NPC = 2 };

enum class NpcRole : int32_t {
    NONE = 0,
    MONSTER = 1,
    BOSS = 2,
    SKY_TOWER_MONSTER = 3,
    TRIAL_MONSTER = 4,
    DAILY_DUNGEON = 5,
    DAILY_DUNGEON_MYSELF = 6,
    WORLD_BOSS = 7,
    GUILD_DUNGEON = 8,
    COUNTRY_WAR = 9,
    HERO_PRACTICE_BOSS = 10,
    ACTIVITY_HOLIDAY_BOSS = 11,
    HERO_PRACTICE_LEGEND_BOSS = 12,
    SOLDIER_TOWER_BOSS = 13,
    ARCHER_TOWER_BOSS = 14,
    WIZARD_TOWER_BOSS = 15,
};

enum class BattleDamageType : int32_t {
    NONE = 0,
    PHYSICAL_DAMAGE = 1,
    MAGIC_DAMAGE = 2,
    TRUE_DAMAGE = 3,
    TREAT = 4,
    ASSIST = 5,
    RESTRICT = 6,
    MP_CHANGE = 7,
    MISS = 8,
    PLUNDER = 9,
    DAMABE_BOUNCE = 10,
    DEBUFF_RESIST = 11,
    SHIELD_CHANGE = 12,
    BUFF_CHANGE = 13,
};

}  // namespace ServerShared

// The particle render layer of each kind of battle; the UI particle manager shows one layer at a time.
namespace BattleConst {
inline constexpr int DUNGEAON_FIGHT_SKILL_LAYER = 8;
inline constexpr int BOSS_FIGHT_SKILL_LAYER = 9;
inline constexpr int ARENA_FIGHT_SKILL_LAYER = 10;
inline constexpr int WORLD_BOSS_SKILL_LAYER = 11;
inline constexpr int MONSTER_FIGHT_SKILL_LAYER = 12;
}  // namespace BattleConst
