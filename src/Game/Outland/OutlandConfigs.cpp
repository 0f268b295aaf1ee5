/*
 * Copies table rows into config objects and indexes the level at which each building opens a
 * worker slot. The index is built once the building table is loaded and only looked up afterwards.
 */
#include "Game/Outland/OutlandConfigs.h"

void OutlandBuildingConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, cid, build_id, level, _name, product, product_value, speed, max, icon, need, unlock, upgrade_consume_1,
             upgrade_consume_2);
}

int32_t OutlandBuildingConfigManager::GetBuildingWorkerUnlockLevel(int32_t building_id, int32_t worker_slot) const {
    // Building 2, slot 3 is looked up as 203, the form in which OnConfigAllLoaded stores its
    // entries, so both must change together.
    auto found = _building_worker_unlock_level_map.find(building_id * 100 + worker_slot);
    return found == _building_worker_unlock_level_map.end() ? 0 : found->second;
}

void OutlandBuildingConfigManager::OnConfigAllLoaded() {
    GameConfigManager::OnConfigAllLoaded();
    // Drops the entries of an earlier load, which try_emplace would otherwise keep.
    _building_worker_unlock_level_map.clear();
    // If levels 4 and 5 both have two slots open, level 4 is kept. A level that raises the count
    // by two leaves the skipped slot without an entry.
    for (const auto& [key, row] : ConfigMap())
        _building_worker_unlock_level_map.try_emplace(row->build_id * 100 + row->unlock, row->level);
}

void OutlandOpenConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, cid, create_time, reward, story_id); }

void LostLandsMineConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, cfg_id, explore_weight, scale, time_taken, reward_type, reward_total_num);
}

template class Tavrel::ConfigSingleton<OutlandBuildingConfigManager>;
template class Tavrel::ConfigSingleton<OutlandOpenConfigManager>;
template class Tavrel::ConfigSingleton<LostLandsMineConfigManager>;
