#pragma once
// The mail dialog.

#include "engine/core/NotBuiltYet.h"

class MailUIDialog {
  public:
    static void Open() { engine::NotBuiltYetScreen("mail"); }
};
