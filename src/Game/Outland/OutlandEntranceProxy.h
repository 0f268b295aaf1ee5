#pragma once
// The outland's entrance rewards, one bit per row of the opening table.

#include "engine/core/NotBuiltYet.h"

class OutlandEntranceProxy {
  public:
    static OutlandEntranceProxy& Instance() {
        static OutlandEntranceProxy proxy;
        return proxy;
    }
    bool IsOutlandEntranceOpen() {
        NotBuiltYet("outland");
        return false;
    }
    // Until the outland is built every reward counts as collected, so its entrance opens the main scene.
    bool IsRewardAllRecevied() {
        NotBuiltYet("outland");
        return true;
    }
};
