#pragma once
// The task dialog: daily tasks and achievements.

#include <string>

#include "engine/core/NotBuiltYet.h"

class TaskUIDialog {
  public:
    // The parameter picks the tab, panel or item the screen opens at; empty for its default.
    static void Open(const std::string& param = {}) { engine::NotBuiltYetScreen("tasks"); }
};
