#pragma once
// The holiday events' configurations as the server sent them; both instances share the shape.

#include <cstdint>

#include "engine/core/NotBuiltYet.h"

// The holiday event's tabs.
enum class ActivityHolidayTab {
    LOGIN = 0,
    GIFT = 1,
    GOODS_EXCHANGE = 2,
    SUMMON_EXCHANGE = 3,
    CELEBRATION = 5,
    CHALLENGE_BOSS = 7,
    DROP_SUMMON = 8,
};

class ActivityHolidayConfigManager {
  public:
    // Whether the tab runs now.
    static bool CheckOpen(ActivityHolidayTab tab) {
        NotBuiltYet("holiday event");
        return false;
    }
    // Whether the event runs now; false while the holiday event is still to come.
    static bool IsDuring() {
        NotBuiltYet("holiday event");
        return false;
    }
    // The config id of the running event; 0 when none.
    static int32_t GetActivityId() {
        NotBuiltYet("holiday event");
        return 0;
    }
};

// The second instance answers the same questions about its own event.
class ActivityHolidayCopyConfigManager : public ActivityHolidayConfigManager {};
