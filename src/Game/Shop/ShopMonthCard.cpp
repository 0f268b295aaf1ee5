/*
 * Decides whether the card's refresh is free by comparing the last noted use with the start of
 * today: a use at 23:59 yesterday allows it, one at 00:00 today does not.
 */
#include "Game/Shop/ShopMonthCard.h"

#include "Game/GiftPack/GiftDataManager.h"
#include "framework/core/TimeUtil.h"

namespace ShopMonthCard {

bool canRefresh() {
    return GiftDataManager::getInstance().ifMonthCardActive() &&
           GiftDataManager::getMonthVipRefreshShopTime() < Tavrel::TimeUtil::getTimeOfToday();
}

void noteRefreshUsed(int32_t time) { GiftDataManager::setMonthVipRefreshShopTime(time); }

}  // namespace ShopMonthCard
