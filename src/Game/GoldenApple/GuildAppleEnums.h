#pragma once
// The values the golden-apple battle's records carry as integers, as the server numbers them.

#include <cstdint>

#include "Game/GuildBattle/GuildBattleSteps.h"

namespace ServerShared {

// The season's steps, a guild's place in the season and a match's state are numbered as the guild war's.
using GuildAppleStep = GuildBattle::Step;
using GuildAppleStatus = GuildBattle::GuildStatus;
using GuildAppleBattleStatus = GuildBattle::BattleStatus;
// A sent hero's place in the season.
enum class GuildAppleHeroStatus : int32_t { ALIVE = 0, OUT = 1 };

// The goods that can be used on a sent hero; each value is also the goods' config id.
enum class GuildAppleBuffId : int32_t {
    NONE = 0,
    STRONGER = 3000068,
    CRAZY = 3000069,
    KEEP_WIN = 3000070,
    CLONE = 3000071,
};

// The outcome of a duel report.
enum class GuildAppleWinSideResult : int32_t { TIE = 0, ATTACK_WIN = 1, DEFEND_WIN = 2 };

inline constexpr int32_t kGuildAppleBuffGoods[] = {3000068, 3000069, 3000070, 3000071};

}  // namespace ServerShared
