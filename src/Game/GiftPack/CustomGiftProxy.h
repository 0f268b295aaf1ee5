#pragma once
// The custom-gift offers the server makes after player actions.

#include "engine/core/NotBuiltYet.h"

class CustomGiftProxy {
  public:
    // Holds back (false) or lets through (true) the offer pop-ups; `check` re-evaluates them at once.
    static void setCanNotify(bool can, bool check) { NotBuiltYet("custom gift"); }
};
