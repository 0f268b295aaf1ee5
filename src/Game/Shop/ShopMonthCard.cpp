#include "Game/Shop/ShopMonthCard.h"

#include "Game/Common/MonthCardUtils.h"
#include "engine/core/NotBuiltYet.h"

#include "Game/GiftPack/GiftDataManager.h"
#include "framework/core/TimeUtil.h"

namespace ShopMonthCard {

bool canRefresh() {
    int32_t today = Tavrel::TimeUtil::getTimeOfToday();
    if (GiftDataManager::getMonthExpiryTime() < today) return false;
    return GiftDataManager::getMonthVipRefreshShopTime() < today;
}

void noteRefreshUsed(int32_t time) { GiftDataManager::setMonthVipRefreshShopTime(time); }

}  // namespace ShopMonthCard

// Until the monthly-card offer is built, a missing card only says so; the gift packs define this check.
bool Utils::CheckMonthCardAndShowBuyDialog(const std::string&, int32_t, int32_t, int32_t, std::function<void()>,
                                           const std::string&) {
    if (GiftDataManager::getMonthExpiryTime() >= Tavrel::TimeUtil::getTimeOfToday()) return true;
    engine::NotBuiltYetScreen("monthly card");
    return false;
}
