/*
 * Maps guild shop rows to the common goods form and forwards the arena calls to whatever functions
 * the arena registered. Each pointer is checked on its own, so a partly filled source works for
 * the parts it has.
 */
#include "Game/Shop/ShopForeignGoods.h"

#include "Game/Guild/GuildConfigs.h"
#include "protocol/ServerShared.h"

namespace {
// A function-local static exists from its first use, so a global ArenaGoods in another source file
// can register during start-up whatever the initialisation order.
ArenaGoods::Source& arena() {
    static ArenaGoods::Source source;
    return source;
}
}  // namespace

// A later registration replaces the earlier one whole.
ArenaGoods::ArenaGoods(Source source) { arena() = source; }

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
    return arena().goods ? arena().goods(shop_type) : std::vector<ShopForeignGoods>{};
}

void buyArenaGoods(int32_t shop_id, int32_t count) {
    if (arena().buy) arena().buy(shop_id, count);
}

void requestArenaSelfInfo() {
    if (arena().refresh) arena().refresh();
}

}  // namespace ShopForeign
