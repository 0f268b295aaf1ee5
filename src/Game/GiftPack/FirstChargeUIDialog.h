/*
 * Opens the shared not-built-yet screen in place of a first-charge dialog.
 */
#pragma once
// The first-charge offer.

#include "engine/core/NotBuiltYet.h"

class FirstChargeUIDialog {
  public:
    static void Open() { engine::NotBuiltYetScreen("first charge"); }
};
