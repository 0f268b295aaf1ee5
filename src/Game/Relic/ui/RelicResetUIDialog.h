#pragma once
// Rerolls a relic's random attributes.

#include "Game/Relic/RelicInfo.h"
#include "engine/core/NotBuiltYet.h"

class RelicResetUIDialog {
  public:
    static void Open(const RelicInfoPtr& relic) { engine::NotBuiltYetScreen("relic reset"); }
};
