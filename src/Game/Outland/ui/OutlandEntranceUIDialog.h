#pragma once
// The outland's entrance dialog with its opening rewards.

#include "engine/core/NotBuiltYet.h"

class OutlandEntranceUIDialog {
  public:
    // A pop-up with the mask shown; a tap on the mask does not close it.
    static void Open() { engine::NotBuiltYetScreen("outland"); }
};
