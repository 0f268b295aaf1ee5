#pragma once
// The summon screens' state holder.

#include "engine/core/NotBuiltYet.h"

class SummonProxy {
  public:
    // Recomputes the summon red dots, some of which depend on ticket goods.
    static void RedDot() { NotBuiltYet("summon"); }
};
