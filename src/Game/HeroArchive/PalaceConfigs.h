#pragma once
// The palace tables: what a lit awake star grants (by hero quality level and star position), what a lit skin
// star grants and the glareness it adds (by skin quality), and the glareness gears with their bonuses. Every
// row carries two attribute bonuses (family, attribute, amount); a gear's bonus holds from that gear upward.
//
//   engine::Ptr<HeroAwakeLightupConfig> row = HeroAwakeLightupConfigManager::getInstance().Find(quality_level, pos);
//   int32_t gear = GlarenessConfig::GetReachId(total_glareness);  // 0: no gear yet

#include <cstdint>
#include <map>

#include "framework/assets/GameConfigManager.h"

// One bonus triple of a palace row.
struct PalaceAttr {
    int32_t family = 0;
    int32_t attr = 0;
    int32_t value = 0;
};

struct HeroAwakeLightupConfigManager;

struct HeroAwakeLightupConfig : Tavrel::ConfigRow<HeroAwakeLightupConfig, HeroAwakeLightupConfigManager, int32_t> {
    int32_t cfg_id = 0;
    int32_t hero_quality_level = 0;
    int32_t light_up_pos = 0;  // awake star position, from 1
    int32_t attr_type_type = 0, attr_type = 0, attr_value = 0;
    int32_t attr_type_type2 = 0, attr_type2 = 0, attr_value2 = 0;
    PalaceAttr first() const { return {attr_type_type, attr_type, attr_value}; }
    PalaceAttr second() const { return {attr_type_type2, attr_type2, attr_value2}; }
    void FromRow(const Tavrel::DataRow& row) override;
};

struct HeroAwakeLightupConfigManager : Tavrel::GameConfigManager<int32_t, HeroAwakeLightupConfig> {
    HeroAwakeLightupConfigManager() : GameConfigManager("cfg/palace/cfg_hero_awake_lightup") {}
    static HeroAwakeLightupConfigManager& getInstance() { return HeroAwakeLightupConfig::getManager(); }
    // Quality level to star position to row; a later row of the same level and position replaces the earlier.
    std::map<int32_t, std::map<int32_t, HeroAwakeLightupConfig*>> dic_config;
    // The row of that quality level and position, or none.
    engine::Ptr<HeroAwakeLightupConfig> Find(int32_t hero_quality_level, int32_t light_up_pos);

  protected:
    void OnConfigLoaded(const int32_t& key, HeroAwakeLightupConfig& row) override;
};

struct HeroSkinLightupConfigManager;

struct HeroSkinLightupConfig : Tavrel::ConfigRow<HeroSkinLightupConfig, HeroSkinLightupConfigManager, int32_t> {
    int32_t skin_avatar_quality = 0;
    int32_t add_glareness = 0;  // per lit star
    int32_t attr_type_type = 0, attr_type = 0, attr_value = 0;
    int32_t attr_type_type2 = 0, attr_type2 = 0, attr_value2 = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};

struct HeroSkinLightupConfigManager : Tavrel::GameConfigManager<int32_t, HeroSkinLightupConfig> {
    HeroSkinLightupConfigManager() : GameConfigManager("cfg/palace/cfg_hero_skin_lightup") {}
    static HeroSkinLightupConfigManager& getInstance() { return HeroSkinLightupConfig::getManager(); }
};

struct GlarenessConfigManager;

// One gear: totals from start_value (inclusive) to end_value (exclusive).
struct GlarenessConfig : Tavrel::ConfigRow<GlarenessConfig, GlarenessConfigManager, int32_t> {
    int32_t gear_id = 0;
    int32_t start_value = 0;
    int32_t end_value = 0;
    int32_t attr_type_type = 0, attr_type = 0, attr_value = 0;
    int32_t attr_type_type2 = 0, attr_type2 = 0, attr_value2 = 0;
    void FromRow(const Tavrel::DataRow& row) override;

    // The gear a total reaches: the first row holding it, else the last gear once the total is past its end,
    // else 0 (below the first gear, or in a gap between gears).
    static int32_t GetReachId(int64_t glareness);
    // The reached gear's row, or none.
    static engine::Ptr<GlarenessConfig> GetGlarenessConfig(int64_t glareness);
};

struct GlarenessConfigManager : Tavrel::GameConfigManager<int32_t, GlarenessConfig> {
    GlarenessConfigManager() : GameConfigManager("cfg/palace/cfg_glareness") {}
    static GlarenessConfigManager& getInstance() { return GlarenessConfig::getManager(); }
};

extern template class Tavrel::ConfigSingleton<HeroAwakeLightupConfigManager>;
extern template class Tavrel::ConfigSingleton<HeroSkinLightupConfigManager>;
extern template class Tavrel::ConfigSingleton<GlarenessConfigManager>;
