/*
 * Copies each shop reply into the fields that screens read, then answers price and count questions
 * from them together with the config tables. Every update fires its observer code last, so a
 * listener finds the new state complete. The calculations only read the stored state, so their
 * answers are as recent as the last reply.
 */
#include "Game/Shop/ShopProxy.h"

#include <algorithm>

#include "Game/GiftPack/VipConfig.h"
#include "Game/Player/User.h"
#include "Game/Shop/ShopConfig.h"
#include "engine/core/StartOverInstance.h"

ShopProxy& ShopProxy::getInstance() {
    return engine::instanceUntilStartOver<ShopProxy>([] { return new ShopProxy; });
}

void ShopProxy::updateMysticalShopInfo(const ProtoMessage::MsgShopMysticalInfo& info) {
    lst_mystical_items.assign(info.mystical_items().mystical_items().begin(),
                              info.mystical_items().mystical_items().end());
    mystical_fresh_left_time = info.mystical_fresh_left_time();
    mystical_lucky = info.mystical_lucky();
    mystical_refresh_time = info.mystical_refresh_time();
    observer.update(ShopConst::OBSERVER_UPDATE_MYSTICAL_SHOP);
}

void ShopProxy::updateGoldShopInfo(const ProtoMessage::MsgShopGoldInfoResult& result) {
    lst_gold_buy_items.assign(result.items().begin(), result.items().end());
    observer.update(ShopConst::OBSERVER_UPDATE_GOLD_SHOP);
}

void ShopProxy::updateStarStoneShopInfo(const ProtoMessage::MsgShopStarStoneInfoResult& result) {
    lst_star_stone_buy_items.assign(result.items().begin(), result.items().end());
    observer.update(ShopConst::OBSERVER_UPDATE_STAR_STONE_SHOP);
}

void ShopProxy::updateCoinShopInfo(const ProtoMessage::MsgShopCoinInfoResult& result) {
    coin_buy_count_left = result.coin_buy_count_left();
    gold_need_once = result.gold_need_once();
    gold_need_sum = result.gold_need_sum();
    coin_get_once = result.coin_get_once();
    observer.update(ShopConst::OBSERVER_UPDATE_COIN_SHOP);
}

int32_t ShopProxy::getRefreshCost() const {
    int32_t price = 0;
    // The stored number counts refreshes already made, so after 3 of them the price of number 4 is
    // wanted. The result can be ignored because price is set to 0 when no row matches.
    ShopMysticalRefreshConfigManager::getInstance().getPriceByCount(mystical_refresh_time + 1, price);
    return price;
}

namespace {
template <class List>
int32_t boughtOf(const List& items, int32_t cfg_id) {
    // The list holds entries by id, and an id absent from it counts as 0 bought.
    auto found =
        std::find_if(items.begin(), items.end(), [cfg_id](const auto& item) { return item.cfg_id() == cfg_id; });
    return found == items.end() ? 0 : found->buy_count();
}
}  // namespace

int32_t ShopProxy::getStarStoneBuyCount(int32_t cfg_id) const { return boughtOf(lst_star_stone_buy_items, cfg_id); }

int32_t ShopProxy::getShopBuyCount(int32_t cfg_id) const { return boughtOf(lst_gold_buy_items, cfg_id); }

bool ShopProxy::hasCountMoreThanOne(const ShopStarStoneConfig* row) const {
    if (!row) return false;
    // A limit of 5 with 3 bought leaves 2 and gives true; with 4 bought it gives false.
    return row->limit_count - getStarStoneBuyCount(row->cfg_id) > 1;
}

int32_t ShopProxy::CalculateBuyAllGetCoin() const {
    auto vip = VipConfigManager::getInstance().getConfigByExp(User::vip_exp);
    if (!vip) return 0;
    auto& table = ShopCoinTimeConfigManager::getInstance();
    int32_t allowed = vip->gold_coin_buy_count;
    // The reply gives only what is left, so the number done is worked back from the VIP allowance:
    // 10 allowed and 7 left means 3 done, and the next is number 4.
    int32_t bought = allowed - coin_buy_count_left;
    // The table may end before the allowance does. With 10 allowed, a table up to 8 and 3 done, 5
    // exchanges remain.
    int32_t left = std::min(allowed, table.time_max()) - bought;
    if (left <= 0) return 0;
    int32_t time = bought + 1;
    auto row = table.getConfigByTime(time);
    int32_t sum = 0;
    while (row) {
        // Takes a row's remaining stretch in one step. From number 4 with 5 left, at level 10 and
        // with rows 1-5 (coin 100) and 6-8 (coin 200), it adds 2 * 101000, then 3 * 102000, giving
        // 508000.
        int32_t n = std::min(left, row->time_max - time + 1);
        sum += n * (row->coin * User::level + 100000);
        time += n;
        // A number no row covers ends the sum there, even with exchanges left.
        row = table.getConfigByTime(time);
        if (!row) break;
        left -= n;
        if (left <= 0) break;
    }
    return sum;
}
