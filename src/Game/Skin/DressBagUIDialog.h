/*
 * Opening it only raises the engine's not-built-yet notice for "dress".
 */
#pragma once
// The dress bag.

#include "engine/core/NotBuiltYet.h"

class DressBagUIDialog {
  public:
    static void Open() { engine::NotBuiltYetScreen("dress"); }
};
