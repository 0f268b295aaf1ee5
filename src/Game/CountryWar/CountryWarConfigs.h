#pragma once
// The country war's thirteen tables and the numbers it shares with the server. The map tables: the maps (with
// the name of the force that holds every city no guild holds), the cities (level, roads, attack condition,
// emblem), the city levels (rewards), the NPC defenders and their groups. The others: one row of constants, the
// war goods, the war shop, the tasks, the price of each further team, the rank rewards, the season showcase and
// the equipment showcase. Every table loads on first use; text-key cells are localised on first read.
//
//   if (auto city = CountryWarCityConfig::Get(id)) label = city->name();
//   for (auto& [goods_id, row] : CountryWarGoodsConfig::ConfigMap()) ...
//   int most = CountryWarCommonConfig::Instance().max_team_count;

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/assets/ConfigSingleton.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/assets/SingletonGameConfigBase.h"
#include "framework/ui/text/LocalisedText.h"

namespace ServerShared {
enum class CountryWarSeasonStep : int32_t { YU_RE = 0, FREE_FIGHT = 1, MOBAI = 2 };
enum class CountryWarSeasonType : int32_t { ALL = 0, ZONE = 1 };
enum class CountryWarSeasonFreeFightStep : int32_t { NPC_COUNTERRATTACK = 0, FREE = 1, SETTLE = 2 };
enum class CountryWarCityType : int32_t { COMMON = 0, CAN_NOT_CAPTURE = 1 };
// A battle's outcome seen from the attacker.
enum class CountryWarFightStatus : int32_t { NONE = 0, WIN = 1, FAIL = 2 };
enum class CountryWarMessageType : int32_t { DECLARED = 1, BE_DECLARED = 2, USE_GOODS = 3 };
// Which counter a task reads: over all seasons, or this season only.
enum class CountryWarTaskType : int32_t { NONE = 0, ALL = 1, SEASON = 2 };
enum class CountryWarTaskCondition : int32_t {
    NONE = 0,
    ATTACK_TIMES = 1,
    DEFEND_TIMES = 2,
    DECLARE_TIMES = 3,
    ATTACK_CITY_LEVEL1_TIMES = 4,
    ATTACK_CITY_LEVEL2_TIMES = 5,
    ATTACK_CITY_LEVEL3_TIMES = 6,
    PAIQIAN_TIMES = 7,  // team dispatches
    KILL_TEAM_COUNT = 8,
    CAPTURE_CITY_COUNT = 9,
    CAPTURE_CITY_LEVEL1_COUNT = 10,
    CAPTURE_CITY_LEVEL2_COUNT = 11,
    CAPTURE_CITY_LEVEL3_COUNT = 12,
    CAPTURE_REWARD_COUNT = 13,
    CAPTURE_REWARD_LEVEL1_COUNT = 14,
    CAPTURE_REWARD_LEVEL2_COUNT = 15,
    CAPTURE_REWARD_LEVEL3_COUNT = 16,
    DEFEND_SUCCESS_TIMES = 17,
    RANK1_TIMES = 18,
    RANK2_TIMES = 19,
    RANK3_TIMES = 20,
    COUNTRY_WAR_COIN_GET = 21,
    COUNTRY_WAR_COIN_COST = 22,
};
}  // namespace ServerShared

// ---- The map tables -------------------------------------------------------------------------------------------

struct CountryWarMapsConfigManager;
struct CountryWarMapsConfig : Tavrel::ConfigRow<CountryWarMapsConfig, CountryWarMapsConfigManager, int32_t> {
    int32_t maps_id = 0;
    const std::string& name() { return _name.get(); }
    // The force that holds every city of this map that no guild holds, shown in place of a guild name.
    const std::string& force_name() { return _force_name.get(); }
    static CountryWarMapsConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name, _force_name;
};
struct CountryWarMapsConfigManager : Tavrel::GameConfigManager<int32_t, CountryWarMapsConfig> {
    CountryWarMapsConfigManager() : GameConfigManager("cfg/country_war/cfg_country_war_maps") {}
    static CountryWarMapsConfigManager& getInstance() { return CountryWarMapsConfig::getManager(); }
};

struct CountryWarCityConfigManager;
struct CountryWarCityConfig : Tavrel::ConfigRow<CountryWarCityConfig, CountryWarCityConfigManager, int32_t> {
    int32_t city_id = 0;
    int32_t maps_id = 0;
    int32_t level = 0;  // 1 to 3
    int32_t type = 0;   // a CountryWarCityType
    int32_t score = 0;
    // Pairs of a city level and a number of cities ("2:3|3:1"): what an attacker must hold first.
    std::string attack_condition;
    std::vector<int32_t> npc_group_ids;
    // The cities one can attack from this one. Roads go one way: the other city need not list this one.
    std::vector<int32_t> connect_city_ids;
    int32_t capture = 0;
    int32_t team_count_limit = 0;
    bool in_random_pve = true;
    bool in_random_pvp = true;
    std::string logo;  // file name in the city emblem folder
    // The attack condition parsed once the table has loaded: entry i asks for attack_city_count_need[i] held
    // cities of level attack_city_level_need[i].
    std::vector<int32_t> attack_city_level_need;
    std::vector<int32_t> attack_city_count_need;

    const std::string& name() { return _name.get(); }
    // The condition as the player reads it ("COUNTRY_WAR_DESC_2" around one "COUNTRY_WAR_DESC_1" per pair).
    std::string AttackCondition2Lang() const;
    // Fills the two lists from a condition text; a pair that is not two numbers is skipped.
    static void ParseAttackCondition(std::string_view text, std::vector<int32_t>& levels, std::vector<int32_t>& counts);
    static CountryWarCityConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name;
};
struct CountryWarCityConfigManager : Tavrel::GameConfigManager<int32_t, CountryWarCityConfig> {
    CountryWarCityConfigManager() : GameConfigManager("cfg/country_war/cfg_country_war_city") {}
    static CountryWarCityConfigManager& getInstance() { return CountryWarCityConfig::getManager(); }

  protected:
    void OnConfigAllLoaded() override;
};

struct CountryWarCityLevelConfigManager;
struct CountryWarCityLevelConfig
    : Tavrel::ConfigRow<CountryWarCityLevelConfig, CountryWarCityLevelConfigManager, int32_t> {
    int32_t level = 0;
    // Item strings: rewards of a lost and a won attack, and of holding a city of this level, by season variant.
    std::string pvp_attack_los_reward_str, pvp_attack_win_reward_str, pvp_capture_reward_str;
    std::string pve_attack_los_reward_str, pve_attack_win_reward_str, pve_capture_reward_str;
    static CountryWarCityLevelConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override;
};
struct CountryWarCityLevelConfigManager : Tavrel::GameConfigManager<int32_t, CountryWarCityLevelConfig> {
    CountryWarCityLevelConfigManager() : GameConfigManager("cfg/country_war/cfg_country_war_city_level") {}
    static CountryWarCityLevelConfigManager& getInstance() { return CountryWarCityLevelConfig::getManager(); }
};

struct CountryWarNpcConfigManager;
// One NPC defender; a replay shows its name, profession, portrait and figure. The attributes are carried as
// they stand.
struct CountryWarNpcConfig : Tavrel::ConfigRow<CountryWarNpcConfig, CountryWarNpcConfigManager, int32_t> {
    int32_t npc_id = 0;
    std::string avatar_path;
    std::string spine_name;
    int32_t role = 0, quality = 0, star = 0, job = 0, level = 0;
    std::vector<int32_t> skill_id_list;
    int32_t fight_value = 0, max_hp = 0, min_attack = 0, max_attack = 0, defend = 0, defend_ignore_level = 0,
            physc_def = 0, magic_def = 0, hit = 0, dehit = 0, crit = 0, decrit = 0, damage_add = 0, damage_minus = 0,
            crit_damage_add = 0, drain_hp = 0, defend_ignore = 0, physc_def_ignore = 0, magic_def_ignore = 0,
            debuff_resist = 0, hp_recover = 0, bounce_rate = 0, speed = 0;
    const std::string& name() { return _name.get(); }
    static CountryWarNpcConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name;
};
struct CountryWarNpcConfigManager : Tavrel::GameConfigManager<int32_t, CountryWarNpcConfig> {
    CountryWarNpcConfigManager() : GameConfigManager("cfg/country_war/cfg_country_war_npc") {}
    static CountryWarNpcConfigManager& getInstance() { return CountryWarNpcConfig::getManager(); }
};

struct CountryWarNpcGroupConfigManager;
struct CountryWarNpcGroupConfig
    : Tavrel::ConfigRow<CountryWarNpcGroupConfig, CountryWarNpcGroupConfigManager, int32_t> {
    int32_t group_id = 0;
    int32_t city_id = 0;
    int32_t level = 0;
    std::vector<int32_t> npc_ids;
    const std::string& name() { return _name.get(); }
    static CountryWarNpcGroupConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name;
};
struct CountryWarNpcGroupConfigManager : Tavrel::GameConfigManager<int32_t, CountryWarNpcGroupConfig> {
    CountryWarNpcGroupConfigManager() : GameConfigManager("cfg/country_war/cfg_country_war_npc_group") {}
    static CountryWarNpcGroupConfigManager& getInstance() { return CountryWarNpcGroupConfig::getManager(); }
};

// ---- Constants, goods, shop, tasks and rewards ----------------------------------------------------------------

// The one row of constants; an empty table leaves every field 0.
struct CountryWarCommonConfig : Tavrel::SingletonGameConfigBase {
    int32_t normal_team_count = 0;
    int32_t max_team_count = 0;      // the most teams a member can have
    int32_t declared_count_max = 0;  // the most cities a guild may have declared on at once
    int32_t npc_counterattack_max_count = 0;
    int32_t fight_round_interval_seconds = 0;
    int32_t npc_counterattack_city_capture_count = 0;
    std::string mobai_reward;

    CountryWarCommonConfig() : SingletonGameConfigBase("cfg/country_war/cfg_country_war_common") {}
    static CountryWarCommonConfig& Instance() { return Tavrel::ConfigSingleton<CountryWarCommonConfig>::Instance(); }

  protected:
    void FromRow(const Tavrel::DataRow& row) override;
};

struct CountryWarGoodsConfigManager;
// A war good a guild uses on a city it attacks or defends; its item is type 5 with the goods id.
struct CountryWarGoodsConfig : Tavrel::ConfigRow<CountryWarGoodsConfig, CountryWarGoodsConfigManager, int32_t> {
    int32_t goods_id = 0;
    std::string particle_up_name;    // effect at the marker's upper anchor while in use
    std::string particle_down_name;  // and at its lower anchor
    int32_t free_count = 0;          // free uses a guild has
    int32_t money_type = 0;
    int32_t money = 0;  // price of one use bought on the spot
    int32_t weight = 0;
    std::string attr_buff_value, attr_buff_per;

    const std::string& name() { return _name.get(); }
    const std::string& desc() { return _desc.get(); }
    static CountryWarGoodsConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name, _desc;
};
struct CountryWarGoodsConfigManager : Tavrel::GameConfigManager<int32_t, CountryWarGoodsConfig> {
    CountryWarGoodsConfigManager() : GameConfigManager("cfg/country_war/cfg_country_war_goods") {}
    static CountryWarGoodsConfigManager& getInstance() { return CountryWarGoodsConfig::getManager(); }
};

struct CountryWarShopConfigManager;
// A war shop row, sold for country-war coins.
struct CountryWarShopConfig : Tavrel::ConfigRow<CountryWarShopConfig, CountryWarShopConfigManager, int32_t> {
    int32_t cfg_id = 0;
    std::string thing_des;  // item string; its first item is shown
    int32_t cost = 0;
    int32_t limit = 0;  // below 1: no limit
    static CountryWarShopConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override;
};
struct CountryWarShopConfigManager : Tavrel::GameConfigManager<int32_t, CountryWarShopConfig> {
    CountryWarShopConfigManager() : GameConfigManager("cfg/country_war/cfg_country_war_shop") {}
    static CountryWarShopConfigManager& getInstance() { return CountryWarShopConfig::getManager(); }
};

struct CountryWarTaskConfigManager;
struct CountryWarTaskConfig : Tavrel::ConfigRow<CountryWarTaskConfig, CountryWarTaskConfigManager, int32_t> {
    int32_t task_id = 0;
    int32_t task_type = 0;   // a CountryWarTaskType; anything but SEASON counts as a main task
    int32_t task_group = 0;  // of each group one task shows at a time
    int32_t task_index = 0;
    int32_t task_id_before = 0;
    int32_t task_condition = 0;  // a CountryWarTaskCondition
    int64_t task_value = 0;      // the target
    std::string reward;          // item string
    std::string content;         // a format key, filled with task_value
    const std::string& name() { return _name.get(); }
    static CountryWarTaskConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name;
};
struct CountryWarTaskConfigManager : Tavrel::GameConfigManager<int32_t, CountryWarTaskConfig> {
    CountryWarTaskConfigManager() : GameConfigManager("cfg/country_war/cfg_country_war_task") {}
    static CountryWarTaskConfigManager& getInstance() { return CountryWarTaskConfig::getManager(); }
};

struct CountryWarTeamUnlockConfigManager;
// The price of the team numbered team_count.
struct CountryWarTeamUnlockConfig
    : Tavrel::ConfigRow<CountryWarTeamUnlockConfig, CountryWarTeamUnlockConfigManager, int32_t> {
    int32_t team_count = 0;
    int32_t money_type = 0;
    int32_t money = 0;
    static CountryWarTeamUnlockConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override;
};
struct CountryWarTeamUnlockConfigManager : Tavrel::GameConfigManager<int32_t, CountryWarTeamUnlockConfig> {
    CountryWarTeamUnlockConfigManager() : GameConfigManager("cfg/country_war/cfg_country_war_team_unlock") {}
    static CountryWarTeamUnlockConfigManager& getInstance() { return CountryWarTeamUnlockConfig::getManager(); }
};

struct CountryWarRankRewardConfigManager;
// Rewards of a guild rank (id) by guild position.
struct CountryWarRankRewardConfig
    : Tavrel::ConfigRow<CountryWarRankRewardConfig, CountryWarRankRewardConfigManager, int32_t> {
    int32_t id = 0;
    std::string president_reward_str, vice_president_reward_str, member_reward_str;
    // The column of a guild position: 2 leader, 1 vice leader, anything else a member.
    const std::string& rewardFor(int32_t postion) const;
    static CountryWarRankRewardConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override;
};
struct CountryWarRankRewardConfigManager : Tavrel::GameConfigManager<int32_t, CountryWarRankRewardConfig> {
    CountryWarRankRewardConfigManager() : GameConfigManager("cfg/country_war/cfg_country_war_rank_reward") {}
    static CountryWarRankRewardConfigManager& getInstance() { return CountryWarRankRewardConfig::getManager(); }
};

struct CountryWarSeasonDisplayRewardConfigManager;
struct CountryWarSeasonDisplayRewardConfig
    : Tavrel::ConfigRow<CountryWarSeasonDisplayRewardConfig, CountryWarSeasonDisplayRewardConfigManager, int32_t> {
    int32_t season_id = 0;
    std::string pve_reward, pvp_reward;  // item strings of the showcase
    static CountryWarSeasonDisplayRewardConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override;
};
struct CountryWarSeasonDisplayRewardConfigManager
    : Tavrel::GameConfigManager<int32_t, CountryWarSeasonDisplayRewardConfig> {
    CountryWarSeasonDisplayRewardConfigManager()
        : GameConfigManager("cfg/country_war/cfg_country_war_season_display_reward") {}
    static CountryWarSeasonDisplayRewardConfigManager& getInstance() {
        return CountryWarSeasonDisplayRewardConfig::getManager();
    }
};

struct CountryWarCommonThingShowConfigManager;
struct CountryWarCommonThingShowConfig
    : Tavrel::ConfigRow<CountryWarCommonThingShowConfig, CountryWarCommonThingShowConfigManager, int32_t> {
    int32_t id = 0;
    std::string thing;  // one item string
    static CountryWarCommonThingShowConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override;
};
struct CountryWarCommonThingShowConfigManager : Tavrel::GameConfigManager<int32_t, CountryWarCommonThingShowConfig> {
    CountryWarCommonThingShowConfigManager() : GameConfigManager("cfg/country_war/cfg_country_war_common_thing_show") {}
    static CountryWarCommonThingShowConfigManager& getInstance() {
        return CountryWarCommonThingShowConfig::getManager();
    }
};

extern template class Tavrel::ConfigSingleton<CountryWarMapsConfigManager>;
extern template class Tavrel::ConfigSingleton<CountryWarCityConfigManager>;
extern template class Tavrel::ConfigSingleton<CountryWarCityLevelConfigManager>;
extern template class Tavrel::ConfigSingleton<CountryWarNpcConfigManager>;
extern template class Tavrel::ConfigSingleton<CountryWarNpcGroupConfigManager>;
extern template class Tavrel::ConfigSingleton<CountryWarCommonConfig>;
extern template class Tavrel::ConfigSingleton<CountryWarGoodsConfigManager>;
extern template class Tavrel::ConfigSingleton<CountryWarShopConfigManager>;
extern template class Tavrel::ConfigSingleton<CountryWarTaskConfigManager>;
extern template class Tavrel::ConfigSingleton<CountryWarTeamUnlockConfigManager>;
extern template class Tavrel::ConfigSingleton<CountryWarRankRewardConfigManager>;
extern template class Tavrel::ConfigSingleton<CountryWarCommonThingShowConfigManager>;
extern template class Tavrel::ConfigSingleton<CountryWarSeasonDisplayRewardConfigManager>;
