/*
 * Fills the stage and area tables from their rows and, as each stage loads, files it under its
 * map. The lookups read that index and answer a miss with an empty list, -1 or map 1, so callers
 * get no null to check.
 */
#include "Game/Campaign/DungeonConfig.h"

void DungeonConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, dungeon_id, boss_monster_npc_id, normal_monster_npc_id_list, armor_drop_rate_when_offline_fight,
             bg_path, _name, map_id);
}

void DungeonConfigManager::OnConfigLoaded(const int& key, DungeonConfig& config) {
    auto& list = _map_id___dungeon_id_list_dic[config.map_id];
    // The size is taken after the push, so a map's first stage gets index 1 and its third gets 3.
    list.push_back(config.dungeon_id);
    config.index_in_map = static_cast<int>(list.size());
}

const std::vector<int>& DungeonConfigManager::GetDungeonIdList(int map_id) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<int> none;
    auto found = _map_id___dungeon_id_list_dic.find(map_id);
    return found == _map_id___dungeon_id_list_dic.end() ? none : found->second;
}

int DungeonConfigManager::GetMapLastDungeonId(int map_id) const {
    const auto& list = GetDungeonIdList(map_id);
    return list.empty() ? -1 : list.back();
}

int DungeonConfigManager::GetMapId(int dungeon_id) const {
    auto row = GetConfig(dungeon_id);
    return row ? row->map_id : 1;
}

void DungeonAreaToMaxMapConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, area, max_map); }

template class Tavrel::ConfigSingleton<DungeonConfigManager>;
template class Tavrel::ConfigSingleton<DungeonAreaToMaxMapConfigManager>;
