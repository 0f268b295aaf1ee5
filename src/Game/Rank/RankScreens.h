#pragma once
// The rank screens other features open by name (framework/ui/ScreenEntry.h).

#include <cstdint>
#include <string>
#include <string_view>

enum class RankTab : uint32_t {
    TAB_RANK_FIGHT_VALUE = 0,
    TAB_RANK_HERO = 1,
    TAB_DUNGEON = 2,
    TAB_SKY_TOWER = 3,
    TAB_ARENA_RANK = 4,
};

namespace RankTabExtensions {
inline std::string parseNumberString(RankTab tab) { return std::to_string(static_cast<uint32_t>(tab)); }
}  // namespace RankTabExtensions

// The rank lists.
struct RankScreen {
    static constexpr std::string_view kClass = "RankUIScene";
    std::string tab;    // a RankTab number; empty opens the fight value list
    int32_t tower = 0;  // on the sky tower tab, the rank type of the tower list shown; 0 keeps the common tower's
};

// Opens the rank lists when the rank function is open to the player; a closed list refuses without a toast.
void openRankScreen(const RankScreen& screen);
