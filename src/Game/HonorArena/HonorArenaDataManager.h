#pragma once
// The honor arena's season state.

#include "engine/core/NotBuiltYet.h"

class HonorArenaDataManager {
  public:
    static void Initialize() { NotBuiltYet("honor arena"); }
};
