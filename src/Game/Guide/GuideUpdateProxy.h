#pragma once
// The update guide: the newest version's announcement and when it ends.

#include <optional>

#include "engine/core/NotBuiltYet.h"

class GuideUpdateProxy {
  public:
    static GuideUpdateProxy& getInstance() {
        static GuideUpdateProxy proxy;
        return proxy;
    }
    // The end time (server seconds) of the newest version's announcement; none without one.
    std::optional<int> MaxVersionEndTime() {
        NotBuiltYet("update guide");
        return std::nullopt;
    }
};
