#pragma once
// Gifts bought straight from the store: the charge product that sells each one, its dollar price and its items.

#include <string>

#include "framework/assets/GameConfigManager.h"

struct GiftPurchaseConfigManager;

struct GiftPurchaseConfig : Tavrel::ConfigRow<GiftPurchaseConfig, GiftPurchaseConfigManager, int> {
    int cfg_id = 0;
    int change_cfg_id = 0;  // the charge product's config id
    float price = 0;        // dollars, shown when the store does not know the product
    std::string reward_str;

    void FromRow(const Tavrel::DataRow& row) override { row.read(0, cfg_id, change_cfg_id, price, reward_str); }
};

struct GiftPurchaseConfigManager : Tavrel::GameConfigManager<int, GiftPurchaseConfig> {
    GiftPurchaseConfigManager() : GameConfigManager("cfg/gift/cfg_gift_purchase") {}
};

extern template class Tavrel::ConfigSingleton<GiftPurchaseConfigManager>;
