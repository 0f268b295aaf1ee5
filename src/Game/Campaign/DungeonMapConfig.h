#pragma once
// The campaign's map tables: the maps, which world-map land shows each, the map constants and the price list of
// the day's fast fights.

#include <string>

#include "framework/assets/GameConfigManager.h"
#include "framework/assets/SingletonGameConfigBase.h"
#include "framework/ui/text/LocalisedText.h"

struct DungeonMapConfigManager;

struct DungeonMapConfig : Tavrel::ConfigRow<DungeonMapConfig, DungeonMapConfigManager, int> {
    int dungeon_map_id = 0;
    std::string bg_path;
    // The operation guide the map switch hands to the guide when this map comes next.
    int switch_opr_guide_id = 0;
    bool need_swipe_guide = false;

    void FromRow(const Tavrel::DataRow& row) override;
    // The localised map name, looked up once.
    const std::string& name() { return _name.get(); }

  private:
    Tavrel::LocalisedText _name;
};

struct DungeonMapConfigManager : Tavrel::GameConfigManager<int, DungeonMapConfig> {
    DungeonMapConfigManager() : GameConfigManager("cfg/dungeon/cfg_dungeon_map") {}
};

struct DungeonMapToLandConfigManager;

// The world-map land (a 1-based page) that shows a map.
struct DungeonMapToLandConfig : Tavrel::ConfigRow<DungeonMapToLandConfig, DungeonMapToLandConfigManager, int> {
    int map = 0;
    int land = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};

struct DungeonMapToLandConfigManager : Tavrel::GameConfigManager<int, DungeonMapToLandConfig> {
    DungeonMapToLandConfigManager() : GameConfigManager("cfg/dungeon/cfg_dungeon_map_to_land") {}
};

struct FastFightCostConfigManager;

// The gold price of the day's fast fight number `count` (from 1); below 1 is free.
struct FastFightCostConfig : Tavrel::ConfigRow<FastFightCostConfig, FastFightCostConfigManager, int> {
    int count = 0;
    int cost = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};

struct FastFightCostConfigManager : Tavrel::GameConfigManager<int, FastFightCostConfig> {
    FastFightCostConfigManager() : GameConfigManager("cfg/cfg_fast_fight_cost") {}
    static FastFightCostConfigManager& getInstance() { return FastFightCostConfig::getManager(); }

    // The price row of the next fast fight after `current_count` taken today; beyond the table, its last row.
    engine::Ptr<FastFightCostConfig> getConfigByCurrentCount(int current_count) const;

  protected:
    void OnConfigLoaded(const int& key, FastFightCostConfig& config) override;

  private:
    int _max_count = 0;
};

// The campaign's map constants ("cfg/dungeon/cfg_map_const"): how many maps and areas the world map binds.
struct MapConstConfig : Tavrel::SingletonGameConfigBase {
    int max_map_id = 0;
    int max_area_id = 0;

    MapConstConfig() : SingletonGameConfigBase("cfg/dungeon/cfg_map_const") {}
    static MapConstConfig& Instance() { return Tavrel::ConfigSingleton<MapConstConfig>::Instance(); }

  protected:
    void FromRow(const Tavrel::DataRow& row) override;
};

extern template class Tavrel::ConfigSingleton<DungeonMapConfigManager>;
extern template class Tavrel::ConfigSingleton<DungeonMapToLandConfigManager>;
extern template class Tavrel::ConfigSingleton<FastFightCostConfigManager>;
extern template class Tavrel::ConfigSingleton<MapConstConfig>;
