#pragma once
// The bag dialog: items, fragments, gems and armor.

#include "engine/core/NotBuiltYet.h"

class BagUIDialog {
  public:
    static void Open() { engine::NotBuiltYetScreen("bag"); }
};
