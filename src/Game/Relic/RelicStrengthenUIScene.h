#pragma once
// The relic strengthening scene.

#include "Game/Relic/RelicInfo.h"
#include "engine/core/NotBuiltYet.h"

class RelicStrengthenUIScene {
  public:
    // Opens with that relic picked as the target, or with none.
    static void Open(const RelicInfoPtr& relic = nullptr) { engine::NotBuiltYetScreen("relic strengthening"); }
};
