#pragma once
// The task dialog: daily tasks and achievements.

#include "engine/core/NotBuiltYet.h"

class TaskUIDialog {
  public:
    static void Open() { engine::NotBuiltYetScreen("tasks"); }
};
