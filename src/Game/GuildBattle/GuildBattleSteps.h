#pragma once
// The season steps and the bracket arithmetic that the guild war and the guild league share (the golden-apple
// battle numbers its knockout the same way).
//
// A knockout match is numbered by its place in the tree of 32: the final is 0, the semi-finals 1 and 2, and below
// a match c lie the two matches c*10+1 (its attacking side) and c*10+2 (its defending side), down to 1111..2222
// for the last 32. The first two digits name the area of eight (11 -> 1, 12 -> 2, 21 -> 3, 22 -> 4). A match's
// own `step` is the exponent of its field size (5 for the last 32 down to 1 for the final), while the season's
// step runs 2 (last 32) to 6 (final).
//
//   GuildBattle::GetNumberByStep(season.step());        // 32 in the last 32, 0 outside the knockout
//   GuildBattle::BracketSize(pk.pk_no());               // 32, 16 or 8: the size a tile of this match shows
//   GuildBattle::Top32Ranks(1212);                      // {13, 20}: the qualifying ranks that meet there

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace GuildBattle {

// The steps of a season, as the servers of both competitions send them.
enum class Step : int32_t {
    SIGN_UP = 0,
    QUALIFICATION = 1,
    WAITING_32_16 = 2,
    WAITING_16_08 = 3,
    WAITING_08_04 = 4,
    WAITING_04_02 = 5,
    WAITING_02_01 = 6,
    WAITING_END = 7,  // the season is over; the guild war calls it WAITING_NEXT_SEASON
};

// A match record's `status`.
enum class BattleStatus : int32_t { NONE = 0, BATTLING = 1, END = 2 };
// A guild entry's `status`.
enum class GuildStatus : int32_t { ALIVE = 0, OUT = 1 };

constexpr int32_t kFinal = 0;

// Knockout step -> exponent of its field size (2 -> 5 ... 6 -> 1); none outside 2..6.
std::optional<int32_t> StepExponent(int32_t step);
// 2 to the step's exponent: 32, 16, 8, 4, 2 for steps 2 to 6; 0 for every other step.
int32_t GetNumberByStep(int32_t step);
// The first-round pairing: last-32 match number -> {attacking rank, defending rank}; each pair adds up to 33.
const std::map<int32_t, std::pair<int32_t, int32_t>>& Top32PKMaps();
std::optional<std::pair<int32_t, int32_t>> Top32Ranks(int32_t pk_no);

// The bracket size a tile of this match shows: 32 above 1000, 16 above 100, else 8.
int32_t BracketSize(int32_t pk_no);
// The area (1 to 4) of a last-32 match number, as the knockout panels pick the player's own: 1 for 1111..1122
// (and for anything unknown), 2 for 1211..1222, 3 for 2111..2122, 4 otherwise.
int32_t AreaOfTop32(int32_t pk_no);
// The colour group (1 to 4) of a row in the whole-season bracket: 2 for 1200..1299, 3 for 2100..2199,
// 4 for 2200..2299, 1 for any other number.
int32_t AreaColour(int32_t pk_no);
// The matches of one area (1 to 4), in drawing order; an area outside 1..4 reads as area 1.
std::array<int32_t, 4> AreaTop32(int32_t area);
std::array<int32_t, 2> AreaTop16(int32_t area);
int32_t AreaTop8(int32_t area);

}  // namespace GuildBattle
