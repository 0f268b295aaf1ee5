#pragma once
// The goods of the three shops whose tables and purchases belong to other features: the guild shop (guild
// contribution) and the arena and honor shops (arena table, arena purchase request). The shop scene lists them
// like its own goods. The arena hands the shop its goods from its own folder (Game/Arena/ArenaProxy.cpp):
//
//   const ArenaGoods kShopGoods{{.goods = ..., .buy = &ArenaCommand::requestBuyShopGoods, .refresh = ...}};

#include <cstdint>
#include <string>
#include <vector>

struct ShopForeignGoods {
    int32_t key = 0;  // the row key sent when buying
    std::string goods;
    int32_t money_type = 0;
    int32_t price = 0;
};

// Until the arena registers, its two shops list nothing and buying or refreshing them sends nothing.
struct ArenaGoods {
    struct Source {
        std::vector<ShopForeignGoods> (*goods)(int32_t shop_type) = nullptr;
        void (*buy)(int32_t shop_id, int32_t count) = nullptr;
        void (*refresh)() = nullptr;
    };
    explicit ArenaGoods(Source source);
};

namespace ShopForeign {
inline constexpr int32_t kArenaShop = 1;
inline constexpr int32_t kHonorShop = 2;

// The guild shop's rows in file order.
std::vector<ShopForeignGoods> guildGoods();
// The arena table's rows of one shop type in file order.
std::vector<ShopForeignGoods> arenaGoods(int32_t shop_type);
void buyArenaGoods(int32_t shop_id, int32_t count);
// Asks for the player's own arena state (the arena sends nothing below its level gate).
void requestArenaSelfInfo();
}  // namespace ShopForeign
