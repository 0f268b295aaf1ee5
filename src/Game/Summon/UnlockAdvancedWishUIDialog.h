#pragma once
// The dialog that sells a wish activity's advanced reward track, opened with the activity id.

#include "engine/core/NotBuiltYet.h"

class UnlockAdvancedWishUIDialog {
  public:
    static void Open(int activity_id) { engine::NotBuiltYetScreen("advanced wish unlock"); }
};
