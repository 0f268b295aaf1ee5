#pragma once
// Visiting another player's outland. Its own bus tells the outland's friend list that the friend summary came
// (SHOW_FRIENDS).

#include <string>

#include "engine/core/NotBuiltYet.h"
#include "framework/core/Observer.h"

class OutlandVisitProxy {
  public:
    static constexpr int SHOW_FRIENDS = 2;
    static OutlandVisitProxy& getInstance() {
        static OutlandVisitProxy proxy;
        return proxy;
    }
    Observer& observer() { return _observer; }

  private:
    Observer _observer;
};

namespace OutlandVisitCommand {
// Enters that player's outland; with push_scene the visit opens over the current scene after closing the pop-ups.
inline void RequestEnterOtherOutland(const std::string& uid, bool push_scene) { NotBuiltYet("outland visit"); }
}  // namespace OutlandVisitCommand
