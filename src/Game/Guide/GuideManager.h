#pragma once
// The new-player guide.

#include "engine/core/NotBuiltYet.h"

class GuideManager {
  public:
    // Whether the newbie guide is running now; false while the guide is still to come.
    static bool IsDuringNewbieGuide() {
        NotBuiltYet("guide");
        return false;
    }
};
