#pragma once
// The turntable's state.

#include "engine/core/NotBuiltYet.h"

class TurntableProxy {
  public:
    static void Initialize() { NotBuiltYet("summon"); }
};
