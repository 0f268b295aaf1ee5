#include "Game/Shop/ShopForeignGoods.h"

#include "engine/core/NotBuiltYet.h"

namespace ShopForeign {

std::vector<ShopForeignGoods> guildGoods() {
    NotBuiltYet("guild shop");
    return {};
}

std::vector<ShopForeignGoods> arenaGoods(int32_t) {
    NotBuiltYet("arena shop");
    return {};
}

void buyArenaGoods(int32_t, int32_t) { NotBuiltYet("arena shop"); }

void requestArenaSelfInfo() { NotBuiltYet("arena"); }

}  // namespace ShopForeign
