#pragma once
// The league's values that the server shares: the season step, a guild's place in the league and a match's
// state. The messages carry them as int32.

#include <cstdint>

namespace ServerShared {

enum class GuildASPLStep : int32_t {
    SIGN_UP = 0,
    QUALIFICATION = 1,
    WAITING_32_16 = 2,
    WAITING_16_08 = 3,
    WAITING_08_04 = 4,
    WAITING_04_02 = 5,
    WAITING_02_01 = 6,
    WAITING_END = 7,
};

enum class GuildASPLGuildStatus : int32_t { ALIVE = 0, OUT = 1 };

enum class GuildASPLBattleStatus : int32_t { NONE = 0, BATTLING = 1, END = 2 };

}  // namespace ServerShared
