/*
 * Fills the adventure rows from their tables and instantiates both manager singletons.
 */
#include "Game/Adventure/AdventureConfigs.h"

void AdventureConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, adventure_id, _name); }

void AdventureStarConfig::FromRow(const Tavrel::DataRow& row) {
    // The order must match the columns; swapping two int fields would still compile.
    row.read(0, cfg_id, type, star, weight, refresh_add_weight, cost_time, disappear_time, con_awake, con_star, con_job,
             con_state, rewards, extern_percent, extern_rewards, ad_rate);
}

template class Tavrel::ConfigSingleton<AdventureConfigManager>;
template class Tavrel::ConfigSingleton<AdventureStarConfigManager>;
