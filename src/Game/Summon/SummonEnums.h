#pragma once
// The summon enumerations shared with the game server. Messages carry them as plain integers, so values outside
// these lists (reward type 24, for one) still occur and are judged by the reader.

#include <cstdint>

namespace ServerShared {

// Place ids are not positions: the hero tab shows places 1, 6, 7 and 11 in its items 1, 3, 4 and 5.
enum class SummonPlaceID : int32_t {
    PLACE_ID_1 = 1,
    PLACE_ID_2 = 2,
    PLACE_ID_3 = 6,
    PLACE_ID_4 = 7,
    PLACE_ID_5 = 11,
    PLACE_ID_RELIC = 100,
    PLACE_ID_Link = 200,
    PLACE_ID_NEWBIE = 4444,
};

// Every place id above, in declaration order.
inline constexpr SummonPlaceID kSummonPlaceIds[] = {
    SummonPlaceID::PLACE_ID_1,    SummonPlaceID::PLACE_ID_2,      SummonPlaceID::PLACE_ID_3,
    SummonPlaceID::PLACE_ID_4,    SummonPlaceID::PLACE_ID_5,      SummonPlaceID::PLACE_ID_RELIC,
    SummonPlaceID::PLACE_ID_Link, SummonPlaceID::PLACE_ID_NEWBIE,
};

enum class SummonPlaceType : int32_t { NORMAL = 1, HIGHGRADE = 2, ACTIVITY = 3, ACTIVITY_2 = 4 };

enum class SummonPlaceNormalType : int32_t { NORMAL = 1, HIGH_GRADE = 2 };

// What kind of summon the reward screen is showing.
enum class SummonType : int32_t { NONE = 0, NORMAL_SUMMON = 1, ACTIVITY_SUMMON = 2 };

enum class SummonTab : int32_t { HERO = 0, RELIC = 1 };

// Goods ids of the summon tickets.
enum class SummonTicketID : int32_t {
    TICKET1 = 3000004,
    TICKET2 = 3000005,
    TICKET3 = 3000048,
    TICKET4 = 3000049,
    TICKET_RELIC = 3000064,
};

// The colour of the light pillars and reward borders.
enum class SummonQualityColor : int32_t { NONE = 0, LAN = 1, ZI = 2, HUANG = 3, HONG = 4 };

enum class SummonRewardType : int32_t {
    DEBRIS_BLUE = 1,
    DEBRIS_PURPLE = 2,
    DEBRIS_PURPLE_PLUS = 3,
    DEBRIS_ORANGE = 4,
    DEBRIS_ORANGE_PLUS = 5,
    DEBRIS_RED_ONE = 6,
    DEBRIS_RED_TWO = 7,
    DEBRIS_RED_FIVE = 8,
    HERO_BLUE = 9,
    HERO_PURPLE = 10,
    HERO_PURPLE_PLUS = 11,
    HERO_ORANGE = 12,
    HERO_ORANGE_PLUS = 13,
    HERO_RED = 14,
};

constexpr int32_t toInt(SummonPlaceID id) { return static_cast<int32_t>(id); }
constexpr int32_t toInt(SummonTicketID id) { return static_cast<int32_t>(id); }

}  // namespace ServerShared
