/*
 * Loads the palace tables and answers two lookups: a bonus row by quality level and star position,
 * and the gear a glareness total reaches. Awake rows are indexed as they load, so Find works only
 * after loading; gears are scanned on each call.
 */
#include "Game/HeroArchive/PalaceConfigs.h"

void HeroAwakeLightupConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, cfg_id, hero_quality_level, light_up_pos, attr_type_type, attr_type, attr_value, attr_type_type2,
             attr_type2, attr_value2);
}

void HeroAwakeLightupConfigManager::OnConfigLoaded(const int32_t&, HeroAwakeLightupConfig& row) {
    // Keeps a plain pointer, so the row must stay at its address while the index is used.
    dic_config[row.hero_quality_level][row.light_up_pos] = &row;
}

engine::Ptr<HeroAwakeLightupConfig> HeroAwakeLightupConfigManager::Find(int32_t hero_quality_level,
                                                                        int32_t light_up_pos) {
    // Uses find because operator[] would insert an empty level on a miss.
    auto level = dic_config.find(hero_quality_level);
    if (level == dic_config.end()) return nullptr;
    auto pos = level->second.find(light_up_pos);
    return pos == level->second.end() ? nullptr : engine::Ptr<HeroAwakeLightupConfig>(pos->second);
}

void HeroSkinLightupConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, skin_avatar_quality, add_glareness, attr_type_type, attr_type, attr_value, attr_type_type2, attr_type2,
             attr_value2);
}

void GlarenessConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, gear_id, start_value, end_value, attr_type_type, attr_type, attr_value, attr_type_type2, attr_type2,
             attr_value2);
}

int32_t GlarenessConfig::GetReachId(int64_t glareness) {
    const auto& gears = ConfigMap();
    // With gears 1 (0 to 100) and 2 (100 to 300), a total of 100 fails gear 1's exclusive end and
    // returns 2.
    for (const auto& [id, row] : gears)
        if (row->start_value <= glareness && glareness < row->end_value) return row->gear_id;
    // The row count serves as the last gear's id, which relies on ids running from 1 without
    // holes.
    engine::Ptr<GlarenessConfig> last = Get(static_cast<int32_t>(gears.size()));
    return last && glareness >= last->end_value ? last->gear_id : 0;
}

engine::Ptr<GlarenessConfig> GlarenessConfig::GetGlarenessConfig(int64_t glareness) {
    const int32_t id = GetReachId(glareness);
    return id == 0 ? nullptr : Get(id);
}

template class Tavrel::ConfigSingleton<HeroAwakeLightupConfigManager>;
template class Tavrel::ConfigSingleton<HeroSkinLightupConfigManager>;
template class Tavrel::ConfigSingleton<GlarenessConfigManager>;
