#pragma once
// The sums the favorability screens show: a hero's bonus up to a favor level, and the main hero's bonus from the
// player's vows. An attribute key packs an attribute's family and attribute into one integer; totals keep their
// keys in the order first seen.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Game/HeroArchive/FavorabilityConfigs.h"

namespace FavorabilityBonus {

inline constexpr int32_t kAttrKeyBase = 100000;
inline int32_t attrKey(int32_t family, int32_t attr) { return family * kAttrKeyBase + attr; }
inline int32_t familyOf(int32_t key) { return key / kAttrKeyBase; }
inline int32_t attrOf(int32_t key) { return key % kAttrKeyBase; }

// Attribute key and summed amount, in first-seen order.
using Totals = std::vector<std::pair<int32_t, int64_t>>;
void add(Totals& totals, int32_t key, int64_t value);

// What levels 1 to `level` give the hero toward one target attribute: every slot of a level row naming the
// target adds its amount plus the hero's extra amount for that slot and level.
int64_t sumToward(int32_t hero_cid, int32_t level, const FavorAttrSlot& target);

// The hero's bonus at its favor level: each slot of levels 1 to `level` whose three numbers are all set adds its
// amount plus the hero's extra amount.
Totals heroTotals(int32_t hero_cid, int32_t level);

// The bonus line amounts of one level: the row's amounts plus the hero's extra amounts.
std::pair<int32_t, int32_t> levelFinals(int32_t hero_cid, const FavorabilityLevelConfig& row);

// The main hero's bonus from vows 1 to `vows`; both slots of each row add, whatever their numbers.
Totals mainHeroTotals(int32_t vows);

// An attribute's name and its amount written " + amount", with minimum and maximum attack named as one.
std::string name(int32_t family, int32_t attr);
std::string value(int32_t family, int32_t attr, int64_t amount);

}  // namespace FavorabilityBonus
