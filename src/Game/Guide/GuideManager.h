#pragma once
// The newbie guide.

#include <string>

#include "framework/net/ResultCode.h"

class GuideManager {
  public:
    // Failure handler for requests made during the guide; reports the failure as not handled.
    static bool onHttpFail(ServerShared::ResultCode code, const std::string& msg);
};
