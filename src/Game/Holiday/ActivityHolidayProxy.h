#pragma once
// The holiday event's configuration as the lobby reads it.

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
};
