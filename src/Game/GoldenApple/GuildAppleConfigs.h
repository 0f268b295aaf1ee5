#pragma once
// The golden-apple battle's two tables: the one-row common values (the worship reward and the goods' strengths)
// and the reward of each placing for the guild's president, vice presidents, members and supporters.
//
//   float crazy = GuildAppleCommonConfig::Instance().buff_crazy;
//   if (auto row = GuildAppleRewardConfig::Get(1)) show(row->member_reward_str);

#include <cstdint>
#include <string>

#include "framework/assets/ConfigSingleton.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/assets/SingletonGameConfigBase.h"

class GuildAppleCommonConfig : public Tavrel::SingletonGameConfigBase {
  public:
    GuildAppleCommonConfig() : SingletonGameConfigBase("cfg/guild_apple/cfg_guild_apple_common") {}
    static GuildAppleCommonConfig& Instance() { return Tavrel::ConfigSingleton<GuildAppleCommonConfig>::Instance(); }

    std::string mobai_reward;
    float buff_stronger = 0;
    int32_t buff_win_count = 0;
    float buff_crazy = 0;
    float buff_clone = 0;

  protected:
    void FromRow(const Tavrel::DataRow& row) override;
};

struct GuildAppleRewardConfigManager;
struct GuildAppleRewardConfig : Tavrel::ConfigRow<GuildAppleRewardConfig, GuildAppleRewardConfigManager, int32_t> {
    int32_t id = 0;
    std::string president_reward_str;
    std::string vice_president_reward_str;
    std::string member_reward_str;
    std::string support_reward_str;
    int32_t guild_logo_id = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct GuildAppleRewardConfigManager : Tavrel::GameConfigManager<int32_t, GuildAppleRewardConfig> {
    GuildAppleRewardConfigManager() : GameConfigManager("cfg/guild_apple/cfg_guild_apple_reward") {}
    static GuildAppleRewardConfigManager& Instance() { return GuildAppleRewardConfig::getManager(); }
};

extern template class Tavrel::ConfigSingleton<GuildAppleCommonConfig>;
extern template class Tavrel::ConfigSingleton<GuildAppleRewardConfigManager>;
