#pragma once
// The values the golden-apple battle's records carry as integers, as the server numbers them.

#include <cstdint>

namespace ServerShared {

enum class GuildAppleStep : int32_t {
    SIGN_UP = 0,
    QUALIFICATION = 1,
    WAITING_32_16 = 2,
    WAITING_16_08 = 3,
    WAITING_08_04 = 4,
    WAITING_04_02 = 5,
    WAITING_02_01 = 6,
    WAITING_END = 7,
};

// A guild's place in the season, and a hero's.
enum class GuildAppleStatus : int32_t { ALIVE = 0, OUT = 1 };
enum class GuildAppleHeroStatus : int32_t { ALIVE = 0, OUT = 1 };

// A match's state: only an ended one has a winner and a report.
enum class GuildAppleBattleStatus : int32_t { NONE = 0, BATTLING = 1, END = 2 };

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
