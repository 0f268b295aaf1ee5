#include "Game/Campaign/DungeonConfig.h"

#include "framework/ui/text/Lang.h"

void DungeonConfig::FromRow(const Tavrel::DataRow& row) {
    dungeon_id = row.getInt32(0);
    boss_monster_npc_id = row.getInt32(1);
    normal_monster_npc_id_list = row.getInt32Array(2);
    armor_drop_rate_when_offline_fight = row.getInt32(3);
    bg_path = row.getString(4);
    _name = row.getString(5);
    map_id = row.getInt32(6);
}

const std::string& DungeonConfig::name() {
    if (!_name_lang) {
        _name = Lang::get(_name);
        _name_lang = true;
    }
    return _name;
}

void DungeonConfigManager::OnConfigLoaded(const int& key, DungeonConfig& config) {
    auto& list = _map_id___dungeon_id_list_dic[config.map_id];
    list.push_back(config.dungeon_id);
    config.index_in_map = static_cast<int>(list.size());
}

const std::vector<int>& DungeonConfigManager::GetDungeonIdList(int map_id) const {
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

void DungeonAreaToMaxMapConfig::FromRow(const Tavrel::DataRow& row) {
    area = row.getInt32(0);
    max_map = row.getInt32(1);
}
