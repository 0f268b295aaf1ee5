#pragma once
// The holiday events' configurations as the server sent them; both instances share the shape.

#include <cstdint>

#include "engine/core/NotBuiltYet.h"

class ActivityHolidayConfigManager {
  public:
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
