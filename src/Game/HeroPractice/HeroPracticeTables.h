#pragma once
// The four client tables of the practice's fights: the boss of the boss challenge (by featured hero), the legend
// stages of each featured hero, the boss of each legend stage and the lent hero a stage is fought with. A legend
// stage's id also keys its boss row and its lent-hero row.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

// The combat attributes the tables carry from the server's data; the client shows none of them.
using HeroPracticeCombatColumns = std::array<int32_t, 22>;

// The columns both boss tables share, in the same order after their key and name.
struct HeroPracticeNpcColumns {
    std::string avatar_path;
    std::string spine_name;
    int32_t role = 0, quality = 0, star = 0, job = 0, level = 0;
    std::vector<int32_t> skill_id_list;
    int32_t fight_value = 0;
    HeroPracticeCombatColumns combat{};

    void readNpcColumns(const Tavrel::DataRow& row, int first);
};

struct HeroPracticeBossNpcConfigManager;
struct HeroPracticeBossNpcConfig
    : Tavrel::ConfigRow<HeroPracticeBossNpcConfig, HeroPracticeBossNpcConfigManager, int32_t>,
      HeroPracticeNpcColumns {
    int32_t npc_id = 0;
    int32_t hero_cid = 0;

    const std::string& name() { return _name.get(); }
    static HeroPracticeBossNpcConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name;
};

struct HeroPracticeBossNpcConfigManager : Tavrel::GameConfigManager<int32_t, HeroPracticeBossNpcConfig> {
    HeroPracticeBossNpcConfigManager() : GameConfigManager("cfg/hero_practice/cfg_hero_practice_boss_npc") {}
    static HeroPracticeBossNpcConfigManager& getInstance() { return HeroPracticeBossNpcConfig::getManager(); }
};

struct PlayHeroLegendBossConfigManager;
struct PlayHeroLegendBossConfig : Tavrel::ConfigRow<PlayHeroLegendBossConfig, PlayHeroLegendBossConfigManager, int32_t>,
                                  HeroPracticeNpcColumns {
    int32_t id = 0;

    const std::string& boss_name() { return _boss_name.get(); }
    static PlayHeroLegendBossConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _boss_name;
};

struct PlayHeroLegendBossConfigManager : Tavrel::GameConfigManager<int32_t, PlayHeroLegendBossConfig> {
    PlayHeroLegendBossConfigManager() : GameConfigManager("cfg/hero_practice/cfg_play_hero_legend_boss") {}
    static PlayHeroLegendBossConfigManager& getInstance() { return PlayHeroLegendBossConfig::getManager(); }
};

struct PlayHeroLegendActivityHeroAttributeConfigManager;
struct PlayHeroLegendActivityHeroAttributeConfig
    : Tavrel::ConfigRow<PlayHeroLegendActivityHeroAttributeConfig, PlayHeroLegendActivityHeroAttributeConfigManager,
                        int32_t> {
    int32_t id = 0;
    int32_t level = 0, skin_cid = 0, awake = 0;
    bool if_advance = false;
    int32_t god_awake = 0, fight_value = 0, max_hp = 0, max_mp = 0;
    std::array<int32_t, 21> combat{};

    static PlayHeroLegendActivityHeroAttributeConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override;
};

struct PlayHeroLegendActivityHeroAttributeConfigManager
    : Tavrel::GameConfigManager<int32_t, PlayHeroLegendActivityHeroAttributeConfig> {
    PlayHeroLegendActivityHeroAttributeConfigManager()
        : GameConfigManager("cfg/hero_practice/cfg_play_hero_legend_activity_hero_attribute") {}
};

struct PlayHeroLegendConfigManager;
struct PlayHeroLegendConfig : Tavrel::ConfigRow<PlayHeroLegendConfig, PlayHeroLegendConfigManager, int32_t> {
    int32_t id = 0;
    int32_t unlock_pre_id = 0;  // 0 or less: none
    int32_t number = 0;         // 1, 2, ... among the featured hero's stages
    int32_t belong_to_activity_hero_cid = 0;
    std::string face_image;
    int32_t first_dialog_id = 0;   // below 1: none
    int32_t second_dialog_id = 0;  // 0: none
    std::string reward;

    static PlayHeroLegendConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override;
};

struct PlayHeroLegendConfigManager : Tavrel::GameConfigManager<int32_t, PlayHeroLegendConfig> {
    PlayHeroLegendConfigManager() : GameConfigManager("cfg/hero_practice/cfg_play_hero_legend") {}
    static PlayHeroLegendConfigManager& getInstance() { return PlayHeroLegendConfig::getManager(); }

    // A featured hero's stages by id; null when it has none.
    const std::map<int32_t, PlayHeroLegendConfig*>* GetDicConfig(int32_t hero_cid);

    std::map<int32_t, std::map<int32_t, PlayHeroLegendConfig*>> dic_hero_cid__dic_config;

  protected:
    void OnConfigLoaded(const int32_t& key, PlayHeroLegendConfig& config) override;
};

extern template class Tavrel::ConfigSingleton<HeroPracticeBossNpcConfigManager>;
extern template class Tavrel::ConfigSingleton<PlayHeroLegendBossConfigManager>;
extern template class Tavrel::ConfigSingleton<PlayHeroLegendConfigManager>;
extern template class Tavrel::ConfigSingleton<PlayHeroLegendActivityHeroAttributeConfigManager>;
