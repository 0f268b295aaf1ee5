/*
 * Opening it only passes the name "friends" to the not-built-yet screen.
 */
#pragma once
// The friends dialog.

#include "engine/core/NotBuiltYet.h"

class FriendsUIDialog {
  public:
    static void Open() { engine::NotBuiltYetScreen("friends"); }
};
