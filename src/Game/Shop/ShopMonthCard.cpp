#include "Game/Shop/ShopMonthCard.h"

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
