/*
 * Fills golden-apple config rows by column position, so the arguments of each read must follow the
 * table's column order.
 */
#include "Game/GoldenApple/GuildAppleConfigs.h"

void GuildAppleCommonConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, mobai_reward, buff_stronger, buff_win_count, buff_crazy, buff_clone);
}

void GuildAppleRewardConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, id, president_reward_str, vice_president_reward_str, member_reward_str, support_reward_str,
             guild_logo_id);
}

// Explicit instantiation places the singleton's template code in this translation unit.
template class Tavrel::ConfigSingleton<GuildAppleCommonConfig>;
template class Tavrel::ConfigSingleton<GuildAppleRewardConfigManager>;
