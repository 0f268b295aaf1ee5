#pragma once
// What the shop replies said: the mystical stock with its restock countdown, luck and refresh count, the bought
// counts of the gold and star-stone shops, and the coin exchange's counts and prices. Each update replaces its
// shop's state whole and fires that shop's code on `observer`, the shop's own bus.
//
//   ShopProxy::getInstance().observer.attach(ShopConst::OBSERVER_UPDATE_GOLD_SHOP, {this, &Panel::redraw});

#include <cstdint>
#include <vector>

#include "ShopProtocol.pb.h"
#include "framework/core/Observer.h"

struct ShopStarStoneConfig;

struct ShopConst {
    static constexpr int OBSERVER_UPDATE_MYSTICAL_SHOP = 1;
    static constexpr int OBSERVER_UPDATE_COIN_SHOP = 2;
    static constexpr int OBSERVER_UPDATE_RUBY_SHOP = 3;
    static constexpr int OBSERVER_UPDATE_STAR_STONE_SHOP = 4;
    static constexpr int OBSERVER_UPDATE_GOLD_SHOP = 5;
    static constexpr int OBSERVER_UPDATE_GUILD_SHOP = 6;
};

class ShopProxy {
  public:
    static ShopProxy& getInstance();

    Observer observer;
    std::vector<ProtoMessage::MsgMysticalShopItem> lst_mystical_items;
    std::vector<ProtoMessage::MsgShopStarStoneBuyItem> lst_star_stone_buy_items;
    std::vector<ProtoMessage::MsgShopGoldBuyItem> lst_gold_buy_items;
    int32_t mystical_fresh_left_time = 0;  // seconds until the shop restocks itself
    int32_t mystical_lucky = 0;
    int32_t mystical_refresh_time = 0;  // manual refreshes made so far
    int32_t coin_buy_count_left = 0;
    int32_t gold_need_once = 0;
    int32_t coin_get_once = 0;
    int32_t gold_need_sum = 0;

    void updateMysticalShopInfo(const ProtoMessage::MsgShopMysticalInfo& info);
    void updateGoldShopInfo(const ProtoMessage::MsgShopGoldInfoResult& result);
    void updateStarStoneShopInfo(const ProtoMessage::MsgShopStarStoneInfoResult& result);
    void updateCoinShopInfo(const ProtoMessage::MsgShopCoinInfoResult& result);

    // The gold price of the next manual mystical refresh; 0 is free, as is a number no row covers.
    int32_t getRefreshCost() const;
    int32_t getStarStoneBuyCount(int32_t cfg_id) const;
    int32_t getShopBuyCount(int32_t cfg_id) const;
    // More than one unit of a limited row is left, so the count dialog is offered.
    bool hasCountMoreThanOne(const ShopStarStoneConfig* row) const;
    // The coins that exchanging every remaining time would give: each exchange numbered t yields the coin
    // factor of the row covering t times the player's level, plus 100000.
    int32_t CalculateBuyAllGetCoin() const;
};
