#pragma once
// The league's two tables: what each final rank pays by guild role, and the one-row table of the season's
// other rewards (kept for the server's sake; no screen shows it).
//
//   for (auto& [rank, row] : GuildAsplRewardConfigManager::Instance().ConfigMap()) show(rank, row.member_reward_str);

#include <cstdint>
#include <string>

#include "framework/assets/ConfigSingleton.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/assets/SingletonGameConfigBase.h"

struct GuildAsplRewardConfigManager;
struct GuildAsplRewardConfig : Tavrel::ConfigRow<GuildAsplRewardConfig, GuildAsplRewardConfigManager, int32_t> {
    int32_t id = 0;  // the final rank
    std::string president_reward_str;
    std::string vice_president_reward_str;
    std::string member_reward_str;
    void FromRow(const Tavrel::DataRow& row) override;
    // The reward of a guild role (GuildMemberPostion: 2 leader, 1 vice leader, anything else a member).
    const std::string& RewardOf(int32_t postion) const;
};
struct GuildAsplRewardConfigManager : Tavrel::GameConfigManager<int32_t, GuildAsplRewardConfig> {
    GuildAsplRewardConfigManager() : GameConfigManager("cfg/guild_aspl/cfg_guild_aspl_reward") {}
    static GuildAsplRewardConfigManager& Instance() { return GuildAsplRewardConfig::getManager(); }
};

class GuildAsplCommonConfig : public Tavrel::SingletonGameConfigBase {
  public:
    GuildAsplCommonConfig() : SingletonGameConfigBase("cfg/guild_aspl/cfg_guild_aspl_common") {}
    static GuildAsplCommonConfig& Instance() { return Tavrel::ConfigSingleton<GuildAsplCommonConfig>::Instance(); }

    std::string guess_reward;
    std::string mvp_reward;
    std::string damage_top1_reward;
    std::string damage_top2_reward;
    std::string damage_top3_reward;
    std::string win_count_top1_reward;
    std::string win_count_top2_reward;
    std::string win_count_top3_reward;
    std::string final_mvp_reward;

  protected:
    void FromRow(const Tavrel::DataRow& row) override;
};

extern template class Tavrel::ConfigSingleton<GuildAsplRewardConfigManager>;
extern template class Tavrel::ConfigSingleton<GuildAsplCommonConfig>;
