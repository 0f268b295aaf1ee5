#pragma once
// The returning-player activity.

#include "engine/core/NotBuiltYet.h"

class UserBackProxy {
  public:
    static UserBackProxy& getInstance() {
        static UserBackProxy proxy;
        return proxy;
    }
    bool IfActivityOpen() {
        NotBuiltYet("returning-player activity");
        return false;
    }
};
