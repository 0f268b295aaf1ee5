#pragma once
// The exploration board's requests.

#include "engine/core/NotBuiltYet.h"

class CheckerboardCommand {
  public:
    static void initialize() { NotBuiltYet("adventure"); }
};
