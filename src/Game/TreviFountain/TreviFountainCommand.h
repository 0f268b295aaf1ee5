#pragma once
// Requests of the wishing fountain.

#include "engine/core/NotBuiltYet.h"

class TreviFountainCommand {
  public:
    // Reads the fountain's summon place from the summon configuration; run after each configuration reply.
    static void Initialize() { NotBuiltYet("wishing fountain"); }
};
