#pragma once
// Gift packs and the monthly card: the first-charge window, the goddess-road ladder and the hero sale that
// the lobby's entries follow. FistChargeChange and ChargeChange fire when the first-charge state or the charge
// gifts change; `observer` fires HERO_SELL_CHANGE when the hero sale changes.

#include <cstdint>

#include "engine/core/NotBuiltYet.h"
#include "engine/ui/Event.h"
#include "framework/core/Observer.h"

class GiftDataManager {
  public:
    static constexpr int HERO_SELL_CHANGE = 1;
    static constexpr std::int64_t kFirstChargeWindow = 604800;

    static GiftDataManager& getInstance() {
        static GiftDataManager manager;
        return manager;
    }

    // The monthly card's expiry time stamp; 0 without card information.
    static std::int32_t getMonthExpiryTime() {
        NotBuiltYet("gift packs");
        return 0;
    }
    // Seconds left of the first-charge offer: seven days from the account's creation; may be negative.
    static std::int64_t GetFirstChargeLeftTime();
    bool GiftChargeGodnessRoadIsAllBought() {
        NotBuiltYet("goddess road");
        return false;
    }
    bool IfHeroSellOpen() {
        NotBuiltYet("hero sale");
        return false;
    }
    std::int64_t GetHeroSellLeftTime() { return 0; }
    // The bounty society runs once the account's creation day (midnight, server time) lies more than its start
    // delay in the past; never before the user data is there.
    static bool IfBountySocietyOpen();

    bool first_charge_bought = false;
    engine::Event<> FistChargeChange;
    engine::Event<> ChargeChange;
    Observer observer;
    // When the monthly card's free daily fast fight was last taken; 0 without card information.
    static std::int32_t getMonthVipFastFightTime() {
        NotBuiltYet("gift packs");
        return 0;
    }
    static void setMonthVipFastFightTime(std::int32_t) { NotBuiltYet("gift packs"); }
    // When the monthly card's free daily mystical-shop refresh was last taken; 0 without card information.
    static std::int32_t getMonthVipRefreshShopTime() {
        NotBuiltYet("gift packs");
        return 0;
    }
    static void setMonthVipRefreshShopTime(std::int32_t) { NotBuiltYet("gift packs"); }
};
