#pragma once
// The guild war's tables: the common rewards row and the rewards of each final standing by guild position; and
// the hall of fame's records, which the season statistics carry as JSON texts.
//
//   for (const auto& [id, row] : GuildWarRewardConfig::ConfigMap()) row->member_reward_str;

#include <cstdint>
#include <string>

#include "framework/assets/ConfigSingleton.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/assets/SingletonGameConfigBase.h"

class GuildWarCommonConfig : public Tavrel::SingletonGameConfigBase {
  public:
    GuildWarCommonConfig() : SingletonGameConfigBase("cfg/guildwar/cfg_guild_war_common") {}
    static GuildWarCommonConfig& Instance() { return Tavrel::ConfigSingleton<GuildWarCommonConfig>::Instance(); }

    std::string guess_reward, mvp_reward, damage_top1_reward, damage_top2_reward, damage_top3_reward,
        win_count_top1_reward, win_count_top2_reward, win_count_top3_reward, final_mvp_reward;

  protected:
    void FromRow(const Tavrel::DataRow& row) override;
};

struct GuildWarRewardConfigManager;
// The rewards of one final standing (1 to 32; any other id is the row of the guilds that did not qualify).
struct GuildWarRewardConfig : Tavrel::ConfigRow<GuildWarRewardConfig, GuildWarRewardConfigManager, int32_t> {
    int32_t id = 0;
    std::string president_reward_str;
    std::string vice_president_reward_str;
    std::string member_reward_str;
    int32_t guild_logo_id = 0;
    static GuildWarRewardConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override;
};

struct GuildWarRewardConfigManager : Tavrel::GameConfigManager<int32_t, GuildWarRewardConfig> {
    GuildWarRewardConfigManager() : GameConfigManager("cfg/guildwar/cfg_guild_war_reward") {}
    static GuildWarRewardConfigManager& getInstance() { return GuildWarRewardConfig::getManager(); }
    static GuildWarRewardConfigManager& Instance() { return getInstance(); }
};

// A guild of the hall of fame: the champion or the runner-up.
struct DataGuildWarGuildMvpModel {
    std::string gid, name, logo, server_name;
    // From its JSON text; keys that are absent keep the defaults, and a text that is no JSON object gives none.
    static bool Read(const std::string& json, DataGuildWarGuildMvpModel& out);
};

// A player of the hall of fame; `count` is the record's figure (kills, total kills or match-MVP titles).
struct DataGuildWarUserMvpModel {
    std::string uid, name, face;
    int32_t level = 0;
    int32_t face_frame_id = 0;
    int64_t fight_value = 0;
    int32_t count = 0;
    std::string server_name, guild_name;
    static bool Read(const std::string& json, DataGuildWarUserMvpModel& out);
};

extern template class Tavrel::ConfigSingleton<GuildWarCommonConfig>;
extern template class Tavrel::ConfigSingleton<GuildWarRewardConfigManager>;
