#pragma once
// The new-player guide.

#include <string>

#include "engine/core/NotBuiltYet.h"
#include "framework/net/ResultCode.h"

class GuideManager {
  public:
    // Whether the newbie guide is running now; false while the guide is still to come.
    static bool IsDuringNewbieGuide() {
        NotBuiltYet("guide");
        return false;
    }
    // Failure handler for requests made during the guide; reports the failure as not handled.
    static bool onHttpFail(ServerShared::ResultCode code, const std::string& msg);
};
