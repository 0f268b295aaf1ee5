#pragma once
// The custom-gift offers the server makes after player actions. `observer` fires OBSERVER_CODE_GIFT_UPDATE when
// the offers change.

#include <optional>

#include "engine/core/NotBuiltYet.h"
#include "framework/core/Observer.h"

class CustomGiftProxy {
  public:
    static constexpr int OBSERVER_CODE_GIFT_UPDATE = 1;

    static CustomGiftProxy& getInstance() {
        static CustomGiftProxy proxy;
        return proxy;
    }
    // Holds back (false) or lets through (true) the offer pop-ups; `check` re-evaluates them at once.
    static void setCanNotify(bool can, bool check) { NotBuiltYet("custom gift"); }
    // The end time (server seconds) of the offer still to be notified that ends first; none without one.
    std::optional<int> getCustomGiftEarlyEndTime() { return std::nullopt; }

    Observer observer;
};
