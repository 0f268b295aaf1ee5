/*
 * Reads the favorability rows column by column and, once the level table is loaded, derives the
 * two favor thresholds that other code reads from its manager.
 */
#include "Game/HeroArchive/FavorabilityConfigs.h"

// The fields are filled in argument order, so this list must follow the table's columns.
void FavorabilityLevelConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, level, condition_value, _condition_name, color, need_vowed, attr_fixd_type_type, attr_fixd_type,
             attr_fixd_value, attr_fixd_type_type2, attr_fixd_type2, attr_fixd_value2);
}

void FavorabilityLevelConfigManager::OnConfigAllLoaded() {
    const int32_t count = levelCount();
    if (engine::Ptr<FavorabilityLevelConfig> last = GetConfig(count)) max_favor = last->condition_value;
    // Reset first, so a table in which no level needs a vow ends with 0. The loop stops at the
    // lowest such level.
    vowed_favor = 0;
    for (int32_t level = 1; level <= count; ++level) {
        engine::Ptr<FavorabilityLevelConfig> row = GetConfig(level);
        if (row && row->needsVow()) {
            vowed_favor = row->condition_value;
            return;
        }
    }
}

void HeroFavorabilityAttrConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, clid, attr_fixd_value, attr_fixd_value2);
}

void MainHeroFavorabilityAttrConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, index, attr_fixd_type_type1, attr_fixd_type1, attr_fixd_value1, attr_fixd_type_type2, attr_fixd_type2,
             attr_fixd_value2);
}

void HeroFavorabilityConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, cid, _dialog, _dialog_book); }

// These are the single instantiations that the header's extern template declarations refer to.
template class Tavrel::ConfigSingleton<FavorabilityLevelConfigManager>;
template class Tavrel::ConfigSingleton<HeroFavorabilityAttrConfigManager>;
template class Tavrel::ConfigSingleton<MainHeroFavorabilityAttrConfigManager>;
template class Tavrel::ConfigSingleton<HeroFavorabilityConfigManager>;
