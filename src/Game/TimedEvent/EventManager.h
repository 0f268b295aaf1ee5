#pragma once
// The timed events: which are open and which items of each are active.

#include "engine/core/NotBuiltYet.h"

class EventManager {
  public:
    static EventManager& Instance() {
        static EventManager manager;
        return manager;
    }
    // Whether the event is open now; false while timed events are still to come.
    bool IsEventOpen(int event_id) {
        NotBuiltYet("timed events");
        return false;
    }
    int ActiveItemCount(int event_id) {
        NotBuiltYet("timed events");
        return 0;
    }
};
