/*
 * Fills the campaign's map and price rows from table data and picks the price row for the next
 * fast fight.
 */
#include "Game/Campaign/DungeonMapConfig.h"

#include <algorithm>

void DungeonMapConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, dungeon_map_id, _name, bg_path, switch_opr_guide_id, need_swipe_guide);
}

void DungeonMapToLandConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, map, land); }

void FastFightCostConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, count, cost); }

void FastFightCostConfigManager::OnConfigLoaded(const int& key, FastFightCostConfig& config) {
    _max_count = std::max(_max_count, config.count);
}

// Relies on OnConfigLoaded having seen the rows. With a highest count of 5, 2 fights taken selects
// row 3, and 5 taken selects min(6, 5) = row 5.
engine::Ptr<FastFightCostConfig> FastFightCostConfigManager::getConfigByCurrentCount(int current_count) const {
    return GetConfig(std::min(current_count + 1, _max_count));
}

void MapConstConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, max_map_id, max_area_id); }

template class Tavrel::ConfigSingleton<DungeonMapConfigManager>;
template class Tavrel::ConfigSingleton<DungeonMapToLandConfigManager>;
template class Tavrel::ConfigSingleton<FastFightCostConfigManager>;
template class Tavrel::ConfigSingleton<MapConstConfig>;
