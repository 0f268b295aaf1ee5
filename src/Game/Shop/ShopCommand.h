#pragma once
// Every shop request. Replies of the four kept shops go to ShopProxy; the other purchases' replies carry only
// their result code, and the bought items arrive by the give-things push. Two requests check first and send
// nothing when they refuse: a paid mystical refresh without the gold for it, and an abyss relic purchase without
// the relic room for it.

#include <cstdint>

class ShopCommand {
  public:
    static void requestMysticalShopInfo();
    static void requestMysticalRefresh();
    static void requestMysticalRefresh__monthVip();
    static void requestMysticalBuyOne(int32_t index);
    static void requestMysticalBuyAll();
    static void requestGoldShopInfo();
    static void requestGoldShopBuy(int32_t cfg_id, int32_t count);
    static void requestStarStoneShopInfo();
    static void requestStarStoneShopBuy(int32_t cfg_id, int32_t count);
    static void requestCoinShopInfo();
    static void requestCoinBuyOne();
    static void requestCoinBuyAll();
    static void requestBuyAbyssShopItem(int32_t cfg_id, int32_t count);
    static void requestShopGuildAppleBuy(int32_t cfg_id, int32_t count);
    static void requestBuyGuildShopItem(int32_t cfg_id, int32_t count);
    static void requestBuyGem(int32_t gem_cfg_id, int32_t count);
    static void requestBuyHideShopItem(int32_t goods_id, int32_t count);
};
