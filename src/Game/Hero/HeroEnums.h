#pragma once
// The hero enumerations shared with the server, with the label and base quality of each quality level.

#include <cstdint>
#include <string>

#include "protocol/ServerShared.h"

namespace ServerShared {

// Bit flags of a hero's state as the server reports it.
enum class HeroState : int32_t {
    HERO_STATE_FREE = 0,
    HERO_STATE_BATTLE = 1,
    HERO_STATE_ADVENTURE = 2,
    HERO_STATE_SHOUHU = 4,
};

enum class HeroRole : int32_t { NONE = 0, MAIN = 1, ASSISTANT = 2 };

enum class HeroQualityLevel : int32_t {
    NONE = 0,
    N = 1,
    R = 2,
    R_PLUS = 3,
    SR = 4,
    SR_PLUS = 5,
    SSR = 6,
    SSR_PLUS = 7,
    UR = 8,
    UR_PLUS = 9,
    UR_PLUS_1 = 10,
    UR_PLUS_2 = 11,
    UR_PLUS_3 = 12,
    UR_PLUS_4 = 13,
    UR_PLUS_5 = 14,
};

enum class AttributeType : int32_t { NONE = 0, BASE = 1, FIGHT = 2, SPECIAL = 3 };

enum class HeroTalent : int32_t { None = 0, Common = 1, Warrior = 2, Archer = 3, Wizard = 4 };

namespace HeroStates {
inline bool Has(int32_t state, HeroState bits) { return (state & static_cast<int32_t>(bits)) != 0; }
inline int32_t Add(int32_t state, HeroState bits) { return state | static_cast<int32_t>(bits); }
inline int32_t Remove(int32_t state, HeroState bits) { return state & ~static_cast<int32_t>(bits); }
}  // namespace HeroStates

namespace HeroQualityLevelExtensions {
// "N" to "UR+5"; the empty text outside 1..14.
std::string parseString(HeroQualityLevel level);
std::string parseQualityLevel(int32_t level);
// The colour grade a quality level starts from; WHITE outside 1..14.
QualityType parseQuality(HeroQualityLevel level);
}  // namespace HeroQualityLevelExtensions

}  // namespace ServerShared
