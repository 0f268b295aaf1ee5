#pragma once
// The keys of the nested templates inside the holiday tabs of the drop summon, summon exchange, boss and
// celebration, which gain "Copy" in irregular places in the second event. Listed per event, never derived.

#include <array>

#include "Game/Holiday/HolidayVariant.h"

struct HolidayNestedKeys {
    std::array<const char*, 3> rank_heads;  // the leaders of ranks 1, 2 and 3
    const char* shop_row;
    std::array<const char*, 2> shop_cells;  // left, right
    const char* exchange_card;
    std::array<const char*, 5> boss_entries;  // boss types 1 to 5
    const char* celebration_row;
    std::array<const char*, 3> celebration_cells;  // columns 0, 1, 2
};

const HolidayNestedKeys& holidayNestedKeys(HolidayEventId event);
