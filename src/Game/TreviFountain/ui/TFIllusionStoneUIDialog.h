#pragma once
// The illusion-stone exchange of the wishing fountain.

#include "engine/core/NotBuiltYet.h"

class TFIllusionStoneUIDialog {
  public:
    static void Open() { engine::NotBuiltYetScreen("illusion-stone exchange"); }
};
