#pragma once
// The dialog that celebrates a raised illusion level.

#include "engine/core/NotBuiltYet.h"

class ArmorIllusionSuccessUIDialog {
  public:
    static void Open() { engine::NotBuiltYetScreen("armor illusion"); }
};
