#pragma once
// The holiday event's configuration as the lobby reads it.

#include "Game/Holiday/ActivityHolidayConfigManager.h"
#include "engine/core/NotBuiltYet.h"

class ActivityHolidayProxy {
  public:
    static ActivityHolidayProxy& getInstance() {
        static ActivityHolidayProxy proxy;
        return proxy;
    }
    // Whether the configuration greets at login and now lies within the holiday's open time.
    bool LoginFaceNow() {
        NotBuiltYet("holiday event");
        return false;
    }
    // Whether the tab has something waiting: a summon exchange, a login reward, a goods exchange, a gift, a
    // boss challenge, a celebration reward or a drop summon.
    bool TabRedDot(ActivityHolidayTab tab) {
        NotBuiltYet("holiday event");
        return false;
    }
};

// The second instance answers the same questions about its own event.
class ActivityHolidayCopyProxy : public ActivityHolidayProxy {
  public:
    static ActivityHolidayCopyProxy& getInstance() {
        static ActivityHolidayCopyProxy proxy;
        return proxy;
    }
};
