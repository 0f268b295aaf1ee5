#pragma once
// The campaign's stage table ("cfg/dungeon/cfg_dungeon") and the area table of the world map. Stage ids rise by
// one along the whole campaign; each map holds a run of them, listed in file order, which also numbers the stages
// within their map.

#include <map>
#include <string>
#include <vector>

#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

struct DungeonConfigManager;

struct DungeonConfig : Tavrel::ConfigRow<DungeonConfig, DungeonConfigManager, int> {
    int dungeon_id = 0;
    int boss_monster_npc_id = 0;
    std::vector<int> normal_monster_npc_id_list;
    // Armour drops per thousand fights, for the estimate of what a fast fight yields.
    int armor_drop_rate_when_offline_fight = 0;
    std::string bg_path;
    int map_id = 0;
    // 1-based place among the stages of its map, in file order; set by the manager while loading.
    int index_in_map = 0;

    void FromRow(const Tavrel::DataRow& row) override;
    // The localised stage name, looked up once.
    const std::string& name() { return _name.get(); }

  private:
    Tavrel::LocalisedText _name;
};

struct DungeonConfigManager : Tavrel::GameConfigManager<int, DungeonConfig> {
    DungeonConfigManager() : GameConfigManager("cfg/dungeon/cfg_dungeon") {}
    static DungeonConfigManager& getInstance() { return DungeonConfig::getManager(); }

    // The map's stage ids in file order; empty for a map without stages.
    const std::vector<int>& GetDungeonIdList(int map_id) const;
    // The map's last stage id in file order, -1 for a map without stages.
    int GetMapLastDungeonId(int map_id) const;
    // The map holding the stage; 1 for a stage the table does not list.
    int GetMapId(int dungeon_id) const;

  protected:
    void OnConfigLoaded(const int& key, DungeonConfig& config) override;

  private:
    std::map<int, std::vector<int>> _map_id___dungeon_id_list_dic;
};

struct DungeonAreaToMaxMapConfigManager;

// The last campaign map of each world-map area.
struct DungeonAreaToMaxMapConfig : Tavrel::ConfigRow<DungeonAreaToMaxMapConfig, DungeonAreaToMaxMapConfigManager, int> {
    int area = 0;
    int max_map = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};

struct DungeonAreaToMaxMapConfigManager : Tavrel::GameConfigManager<int, DungeonAreaToMaxMapConfig> {
    DungeonAreaToMaxMapConfigManager() : GameConfigManager("cfg/dungeon/cfg_dungeon_area_to_max_map") {}
};

extern template class Tavrel::ConfigSingleton<DungeonConfigManager>;
extern template class Tavrel::ConfigSingleton<DungeonAreaToMaxMapConfigManager>;
