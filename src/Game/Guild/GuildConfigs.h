/*
 * Gives typed access to the guild's tables in two shapes. A table with a single set of values is a
 * SingletonGameConfigBase class whose own fields are the values; a table with many rows is a
 * ConfigRow struct paired with a GameConfigManager keyed by int32_t. Each config class or manager
 * passes its table path to its base, and FromRow fills the fields. Numeric fields are 0 until a
 * row has been read, so a value read too early looks like a cost or limit of 0.
 */
#pragma once
// The guild's tables: the common costs, the level ladder, the emblems and the guild shop, and the guild
// dungeon's stages, bosses, reward tiers and chests.
//
//   int32_t cost = GuildCommonConfig::Instance().create_cost_money;
//   int32_t need = GuildLevelConfigManager::Instance().GetLevelNeedExp(guild.level());

#include <cstdint>
#include <string>
#include <vector>

#include "framework/assets/ConfigSingleton.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/assets/SingletonGameConfigBase.h"
#include "framework/ui/text/LocalisedText.h"

// One set of values for the whole guild feature, read directly from the instance without a key.
class GuildCommonConfig : public Tavrel::SingletonGameConfigBase {
  public:
    GuildCommonConfig() : SingletonGameConfigBase("cfg/guild/cfg_guild_common") {}
    static GuildCommonConfig& Instance() { return Tavrel::ConfigSingleton<GuildCommonConfig>::Instance(); }

    int32_t create_cost_money = 0;
    int32_t open_level = 0;
    int32_t sign_in_exp = 0;
    int32_t sign_in_contribution = 0;
    int32_t honor_fast_fight = 0;
    int32_t honor_boss_fight = 0;
    int32_t honor_arena = 0;
    // GuildProxy::GuildDungeonOpenRedDot compares the guild's honor with this cost; an equal
    // amount is enough.
    int32_t dungeon_open_honor_cost = 0;
    int32_t rename_cost_money = 0;

  protected:
    // Protected, so code holding the instance cannot refill it; the call comes in through the base
    // class.
    void FromRow(const Tavrel::DataRow& row) override;
};

struct GuildLevelConfigManager;
// The row and its manager name each other as template arguments, which is why the manager is
// declared ahead of the row here and in the pairs below.
struct GuildLevelConfig : Tavrel::ConfigRow<GuildLevelConfig, GuildLevelConfigManager, int32_t> {
    int32_t level = 0;
    int32_t max_exp = 0;
    int32_t max_player_num = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct GuildLevelConfigManager : Tavrel::GameConfigManager<int32_t, GuildLevelConfig> {
    GuildLevelConfigManager() : GameConfigManager("cfg/guild/cfg_guild_level") {}
    // Goes through the row type's getManager. The other managers in this header declare no
    // Instance of their own.
    static GuildLevelConfigManager& Instance() { return GuildLevelConfig::getManager(); }
    // The highest level of the table; 0 without rows.
    int32_t max_level = 0;
    // The experience that fills the level (the last row's beyond the table); 0 without a row for it.
    int32_t GetLevelNeedExp(int32_t level);

  protected:
    // Keeps max_level in step with the rows. Without this override it would stay 0 and
    // GetLevelNeedExp would look up every positive level as level 0.
    void OnConfigLoaded(const int32_t& key, GuildLevelConfig& row) override;
};

struct GuildEmblemConfigManager;
struct GuildEmblemConfig : Tavrel::ConfigRow<GuildEmblemConfig, GuildEmblemConfigManager, int32_t> {
    static constexpr const char* kFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Guild/";
    int32_t id = 0;
    std::string picture;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct GuildEmblemConfigManager : Tavrel::GameConfigManager<int32_t, GuildEmblemConfig> {
    GuildEmblemConfigManager() : GameConfigManager("cfg/guild/cfg_guild_emblem") {}
};

struct GuildShopConfigManager;
struct GuildShopConfig : Tavrel::ConfigRow<GuildShopConfig, GuildShopConfigManager, int32_t> {
    int32_t cfg_id = 0;
    std::string thing_des;
    int32_t cost_contribution = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct GuildShopConfigManager : Tavrel::GameConfigManager<int32_t, GuildShopConfig> {
    GuildShopConfigManager() : GameConfigManager("cfg/guild/cfg_guild_shop") {}
};

// One stage of the guild dungeon; the stages form a chain in ascending id.
struct GuildDungeonConfigManager;
struct GuildDungeonConfig : Tavrel::ConfigRow<GuildDungeonConfig, GuildDungeonConfigManager, int32_t> {
    int32_t id = 0;
    // Names the stage's boss by the npc_id of GuildDungeonNpcConfig.
    int32_t npc_id = 0;
    // The boss row carries a max_hp of its own. The two numbers come from different tables and
    // nothing here keeps them equal.
    int32_t max_hp = 0;
    int32_t story_id = 0;
    std::string bg_path;
    // Not const, so it cannot be called through a const row.
    const std::string& name() { return _name.get(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    // Kept as a LocalisedText and resolved by get() at each call of name(), so the row itself
    // holds no finished string for callers to read.
    Tavrel::LocalisedText _name;
};
struct GuildDungeonConfigManager : Tavrel::GameConfigManager<int32_t, GuildDungeonConfig> {
    GuildDungeonConfigManager() : GameConfigManager("cfg/guild_dungeon/cfg_guild_dungeon") {}
};

// A stage's boss. The battle values are the server's; the client reads the name and the pictures.
struct GuildDungeonNpcConfigManager;
struct GuildDungeonNpcConfig : Tavrel::ConfigRow<GuildDungeonNpcConfig, GuildDungeonNpcConfigManager, int32_t> {
    int32_t npc_id = 0;
    std::string avatar_path;
    std::string spine_name;
    int32_t role = 0, quality = 0, star = 0, job = 0, level = 0;
    // The one list among this row's columns; the other values are single numbers or texts.
    std::vector<int32_t> skill_id_list;
    int32_t fight_value = 0, max_hp = 0, min_attack = 0, max_attack = 0;
    int32_t defend = 0, defend_ignore_level = 0, physc_def = 0, magic_def = 0;
    int32_t hit = 0, dehit = 0, crit = 0, decrit = 0;
    int32_t damage_add = 0, damage_minus = 0, crit_damage_add = 0, drain_hp = 0;
    int32_t defend_ignore = 0, physc_def_ignore = 0, magic_def_ignore = 0;
    int32_t debuff_resist = 0, hp_recover = 0, bounce_rate = 0, speed = 0;
    const std::string& name() { return _name.get(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    // Declared last but read as the second column, right after npc_id; FromRow holds the real
    // column order.
    Tavrel::LocalisedText _name;
};
struct GuildDungeonNpcConfigManager : Tavrel::GameConfigManager<int32_t, GuildDungeonNpcConfig> {
    GuildDungeonNpcConfigManager() : GameConfigManager("cfg/guild_dungeon/cfg_guild_dungeon_npc") {}
};

// A damage tier of the dungeon's rewards; tiers stand in table order with ascending thresholds.
struct GuildDungeonRewardConfigManager;
struct GuildDungeonRewardConfig
    : Tavrel::ConfigRow<GuildDungeonRewardConfig, GuildDungeonRewardConfigManager, int32_t> {
    int32_t id = 0;
    // Ties the tier to one stage, so a search for a damage tier has to compare this as well as
    // damage.
    int32_t dungeon_id = 0;
    int32_t damage = 0;
    std::string thing_des;
    int32_t guild_exp = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct GuildDungeonRewardConfigManager : Tavrel::GameConfigManager<int32_t, GuildDungeonRewardConfig> {
    GuildDungeonRewardConfigManager() : GameConfigManager("cfg/guild_dungeon/cfg_guild_dungeon_reward") {}
};

// Like GuildCommonConfig, a single set of values rather than keyed rows.
class GuildDungeonCommonConfig : public Tavrel::SingletonGameConfigBase {
  public:
    GuildDungeonCommonConfig() : SingletonGameConfigBase("cfg/guild_dungeon/cfg_guild_dungeon_common") {}
    static GuildDungeonCommonConfig& Instance() {
        return Tavrel::ConfigSingleton<GuildDungeonCommonConfig>::Instance();
    }
    int32_t box_goods_id_1 = 0;
    int32_t box_goods_id_2 = 0;
    int32_t box_goods_id_3 = 0;
    int32_t battle_max_round = 0;
    // Builds a new vector on each call, in the order 1, 2, 3. An id of 0 is not filtered out, so
    // the result has three entries and a position in it maps to the numbered field: index 0 is
    // box_goods_id_1.
    std::vector<int32_t> boxes() const { return {box_goods_id_1, box_goods_id_2, box_goods_id_3}; }

  protected:
    void FromRow(const Tavrel::DataRow& row) override;
};

// Stops each including source from instantiating these singletons itself; GuildConfigs.cpp holds
// the matching definitions. A new config class needs a line in both lists, since one added only
// here can leave unresolved symbols at link time.
extern template class Tavrel::ConfigSingleton<GuildCommonConfig>;
extern template class Tavrel::ConfigSingleton<GuildLevelConfigManager>;
extern template class Tavrel::ConfigSingleton<GuildEmblemConfigManager>;
extern template class Tavrel::ConfigSingleton<GuildShopConfigManager>;
extern template class Tavrel::ConfigSingleton<GuildDungeonConfigManager>;
extern template class Tavrel::ConfigSingleton<GuildDungeonNpcConfigManager>;
extern template class Tavrel::ConfigSingleton<GuildDungeonRewardConfigManager>;
extern template class Tavrel::ConfigSingleton<GuildDungeonCommonConfig>;
