#pragma once
// The server-opening activity: which of its tabs run now, the time it has left and its red dot.

#include <cstdint>

#include "engine/core/NotBuiltYet.h"

class KFHDProxy {
  public:
    static KFHDProxy& getInstance() {
        static KFHDProxy proxy;
        return proxy;
    }
    // Whether each tab runs now: the opening race, the special training, the special summon, the opening
    // charge, the charge in a row and the spending.
    bool IfQMKHOpen() { return unbuilt(); }
    bool IfTSJLOpen() { return unbuilt(); }
    bool IfTSHJOpen() { return unbuilt(); }
    bool IfKFCZOpen() { return unbuilt(); }
    bool IfKFLXCZOpen() { return unbuilt(); }
    bool IfKFXFOpen() { return unbuilt(); }
    // Seconds until the activity ends.
    int32_t GetKFHDTimeLeft() {
        unbuilt();
        return 0;
    }
    bool IfKFHDRedDot() { return unbuilt(); }

  private:
    static bool unbuilt() {
        NotBuiltYet("server-opening activities");
        return false;
    }
};
