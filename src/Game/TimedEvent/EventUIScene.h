#pragma once
// The timed events scene, opened on one event.

#include "engine/core/NotBuiltYet.h"

class EventUIScene {
  public:
    static void Open() { engine::NotBuiltYetScreen("timed events"); }
};
