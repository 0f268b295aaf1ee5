#pragma once
// The gift pack scene.

#include "engine/core/NotBuiltYet.h"

class GiftPackUIScene {
  public:
    static void Open() { engine::NotBuiltYetScreen("gift packs"); }
};
