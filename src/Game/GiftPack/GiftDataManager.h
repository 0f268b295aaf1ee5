#pragma once
// Gift packs and the monthly card.

#include <cstdint>

#include "engine/core/NotBuiltYet.h"

class GiftDataManager {
  public:
    // The monthly card's expiry time stamp; 0 without card information.
    static std::int32_t getMonthExpiryTime() {
        NotBuiltYet("gift packs");
        return 0;
    }
    // When the monthly card's free daily fast fight was last taken; 0 without card information.
    static std::int32_t getMonthVipFastFightTime() {
        NotBuiltYet("gift packs");
        return 0;
    }
    static void setMonthVipFastFightTime(std::int32_t) { NotBuiltYet("gift packs"); }
};
