/*
 * Finds the row whose number range covers a given refresh or coin exchange by walking the table,
 * and keeps the highest exchange number while rows load. It also holds the one instantiation of
 * each shop table's singleton.
 */
#include "Game/Shop/ShopConfig.h"

#include <algorithm>

bool ShopMysticalRefreshConfigManager::getPriceByCount(int32_t count, int32_t& price) {
    price = 0;
    for (const auto& [key, row] : ConfigMap()) {
        // Both ends are inclusive: a row 3 to 5 covers 5 but not 6, while 6 to 0 covers 6 and
        // everything above.
        if (row->time_min <= count && (row->time_max == 0 || count <= row->time_max)) {
            price = row->price;
            return true;
        }
    }
    return false;
}

engine::Ptr<ShopCoinTimeConfig> ShopCoinTimeConfigManager::getConfigByTime(int32_t time) {
    for (const auto& [key, row] : ConfigMap())
        if (row->time_min <= time && time <= row->time_max) return row.get();
    return nullptr;
}

int32_t ShopCoinTimeConfigManager::time_max() {
    // OnConfigLoaded fills the maximum row by row, so the table must be loaded before it is read,
    // or it would still be 0.
    Load();
    return _time_max;
}

bool ShopCoinTimeConfigManager::checkTimeLeft(int32_t time) { return time_max() >= time; }

void ShopCoinTimeConfigManager::OnConfigLoaded(const int32_t& key, ShopCoinTimeConfig& row) {
    ShopTable::OnConfigLoaded(key, row);
    _time_max = std::max(_time_max, row.time_max);
}

// Pairs with the extern declarations in the header; a table declared there needs its line here to
// link.
template class Tavrel::ConfigSingleton<ShopGlobalConfig>;
template class Tavrel::ConfigSingleton<ShopGoldConfigManager>;
template class Tavrel::ConfigSingleton<ShopStarStoneConfigManager>;
template class Tavrel::ConfigSingleton<ShopAbyssConfigManager>;
template class Tavrel::ConfigSingleton<ShopGuildAppleConfigManager>;
template class Tavrel::ConfigSingleton<ShopHideConfigManager>;
template class Tavrel::ConfigSingleton<ShopSummonConfigManager>;
template class Tavrel::ConfigSingleton<ShopMysticalRefreshConfigManager>;
template class Tavrel::ConfigSingleton<ShopCoinTimeConfigManager>;
