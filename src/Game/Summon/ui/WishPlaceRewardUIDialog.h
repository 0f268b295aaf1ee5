#pragma once
// What every wish place can give, with each item's chance. Opened by the wish screen's reward button.

#include "engine/core/NotBuiltYet.h"

class WishPlaceRewardUIDialog {
  public:
    static void Open() { engine::NotBuiltYetScreen("wish rewards"); }
};
