#pragma once
// The monthly sign-in dialog.

#include "engine/core/NotBuiltYet.h"

class SignInUIDialog {
  public:
    static void Open() { engine::NotBuiltYetScreen("sign-in"); }
};
