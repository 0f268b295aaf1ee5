#include "Game/Shop/ShopForeignGoods.h"

#include "Game/Arena/ArenaProxy.h"
#include "Game/Guild/GuildConfigs.h"
#include "protocol/ServerShared.h"

namespace ShopForeign {

std::vector<ShopForeignGoods> guildGoods() {
    std::vector<ShopForeignGoods> goods;
    for (const auto& [id, row] : GuildShopConfig::ConfigMap())
        if (row)
            goods.push_back({row->cfg_id, row->thing_des,
                             static_cast<int32_t>(ServerShared::MoneyType::GUILD_CONTRIBUTION),
                             row->cost_contribution});
    return goods;
}

std::vector<ShopForeignGoods> arenaGoods(int32_t shop_type) {
    std::vector<ShopForeignGoods> goods;
    for (const ArenaShopConfig* row : ArenaShopConfigManager::getInstance().getConfigList(shop_type))
        if (row) goods.push_back({row->shop_id, row->goods, row->money_type, row->price});
    return goods;
}

void buyArenaGoods(int32_t shop_id, int32_t count) { ArenaCommand::requestBuyShopGoods(shop_id, count); }

void requestArenaSelfInfo() { ArenaCommand::requestGetSelfUserInfo(); }

}  // namespace ShopForeign
