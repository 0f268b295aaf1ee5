#include "Game/Campaign/DungeonMapConfig.h"

#include <algorithm>

#include "framework/ui/text/Lang.h"

void DungeonMapConfig::FromRow(const Tavrel::DataRow& row) {
    dungeon_map_id = row.getInt32(0);
    _name = row.getString(1);
    bg_path = row.getString(2);
    switch_opr_guide_id = row.getInt32(3);
    need_swipe_guide = row.getBool(4);
}

const std::string& DungeonMapConfig::name() {
    if (!_name_lang) {
        _name = Lang::get(_name);
        _name_lang = true;
    }
    return _name;
}

void DungeonMapToLandConfig::FromRow(const Tavrel::DataRow& row) {
    map = row.getInt32(0);
    land = row.getInt32(1);
}

void FastFightCostConfig::FromRow(const Tavrel::DataRow& row) {
    count = row.getInt32(0);
    cost = row.getInt32(1);
}

void FastFightCostConfigManager::OnConfigLoaded(const int& key, FastFightCostConfig& config) {
    _max_count = std::max(_max_count, config.count);
}

engine::Ptr<FastFightCostConfig> FastFightCostConfigManager::getConfigByCurrentCount(int current_count) const {
    return GetConfig(std::min(current_count + 1, _max_count));
}

void MapConstConfig::FromRow(const Tavrel::DataRow& row) {
    max_map_id = row.getInt32(0);
    max_area_id = row.getInt32(1);
}
