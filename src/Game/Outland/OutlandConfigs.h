#pragma once
// The outland's tables: one row per resource building and level, one row per entrance stage, and the lost
// lands mine (read by nothing yet). A building row is keyed by building id × 100 + level.
//
//   auto row = OutlandBuildingConfigManager::Instance().GetConfig(building_id, level);   // null past the top

#include <cstdint>
#include <map>
#include <string>

#include "framework/assets/ConfigSingleton.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

struct OutlandBuildingConfigManager;
struct OutlandBuildingConfig : Tavrel::ConfigRow<OutlandBuildingConfig, OutlandBuildingConfigManager, int32_t> {
    int32_t cid = 0;
    int32_t build_id = 0;
    int32_t level = 0;
    // What the building makes, an item without its count ("1:19").
    std::string product;
    // Made per production period.
    float product_value = 0;
    // The production period in seconds.
    int32_t speed = 0;
    // The most the building holds at this level.
    int32_t max = 0;
    std::string icon;
    // Empty, or "building:level" that must stand before this level can be reached.
    std::string need;
    // Worker slots open at this level.
    int32_t unlock = 0;
    // "money:count" each; the second may be empty.
    std::string upgrade_consume_1;
    std::string upgrade_consume_2;

    const std::string& name() const { return _name.get(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name;
};

struct OutlandBuildingConfigManager : Tavrel::GameConfigManager<int32_t, OutlandBuildingConfig> {
    OutlandBuildingConfigManager() : GameConfigManager("cfg/outland/cfg_outland_building") {}
    static OutlandBuildingConfigManager& Instance() {
        return Tavrel::ConfigSingleton<OutlandBuildingConfigManager>::Instance();
    }

    engine::Ptr<OutlandBuildingConfig> GetConfig(int32_t building_id, int32_t level) const {
        return GameConfigManager::GetConfig(building_id * 100 + level);
    }
    // The level at which the building's worker slot (1 to 3) opens, 0 when no row opens it.
    int32_t GetBuildingWorkerUnlockLevel(int32_t building_id, int32_t worker_slot) const;

  protected:
    // Built once every row is in, from the rows in table order: the first row that opens a number of slots
    // names its level.
    void OnConfigAllLoaded() override;

  private:
    std::map<int32_t, int32_t> _building_worker_unlock_level_map;
};

struct OutlandOpenConfigManager;
// One stage of the outland's entrance: it opens create_time seconds after the account was made and then pays
// its reward once its story has been seen.
struct OutlandOpenConfig : Tavrel::ConfigRow<OutlandOpenConfig, OutlandOpenConfigManager, int32_t> {
    int32_t cid = 0;
    int32_t create_time = 0;
    std::string reward;
    int32_t story_id = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct OutlandOpenConfigManager : Tavrel::GameConfigManager<int32_t, OutlandOpenConfig> {
    OutlandOpenConfigManager() : GameConfigManager("cfg/outland/cfg_outland_open") {}
    static OutlandOpenConfigManager& Instance() {
        return Tavrel::ConfigSingleton<OutlandOpenConfigManager>::Instance();
    }
};

struct LostLandsMineConfigManager;
struct LostLandsMineConfig : Tavrel::ConfigRow<LostLandsMineConfig, LostLandsMineConfigManager, int32_t> {
    int32_t cfg_id = 0;
    int32_t explore_weight = 0;
    int32_t scale = 0;
    int32_t time_taken = 0;
    std::string reward_type;
    int32_t reward_total_num = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct LostLandsMineConfigManager : Tavrel::GameConfigManager<int32_t, LostLandsMineConfig> {
    LostLandsMineConfigManager() : GameConfigManager("cfg/cfg_lost_lands_mine") {}
};

extern template class Tavrel::ConfigSingleton<OutlandBuildingConfigManager>;
extern template class Tavrel::ConfigSingleton<OutlandOpenConfigManager>;
extern template class Tavrel::ConfigSingleton<LostLandsMineConfigManager>;
