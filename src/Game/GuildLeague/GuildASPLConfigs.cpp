/*
 * Fills the league's two reward tables from their rows and picks a rank's reward by guild role.
 */
#include "Game/GuildLeague/GuildASPLConfigs.h"

void GuildAsplRewardConfig::FromRow(const Tavrel::DataRow& row) {
    // Columns are read by position from 0, so the arguments must keep the table's order.
    row.read(0, id, president_reward_str, vice_president_reward_str, member_reward_str);
}

const std::string& GuildAsplRewardConfig::RewardOf(int32_t postion) const {
    if (postion == 2) return president_reward_str;
    if (postion == 1) return vice_president_reward_str;
    return member_reward_str;
}

void GuildAsplCommonConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, guess_reward, mvp_reward, damage_top1_reward, damage_top2_reward, damage_top3_reward,
             win_count_top1_reward, win_count_top2_reward, win_count_top3_reward, final_mvp_reward);
}

// Pairs with the header's extern template lines; without it the singletons would not link.
template class Tavrel::ConfigSingleton<GuildAsplRewardConfigManager>;
template class Tavrel::ConfigSingleton<GuildAsplCommonConfig>;
