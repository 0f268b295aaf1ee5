/*
 * Declares three row types, each paired with a manager that knows its table's path. A row names
 * its manager as a template argument and the manager names the row, so the manager is declared
 * ahead of the row and defined after it. FromRow fills a row from one table line, and callers
 * fetch rows by their int32_t key with Get, testing the result for null before they use it.
 */
#pragma once
// The daily dungeons' tables: the dungeons (their free fights a day, the weekdays they open and the level they
// need), their stages, and the enemies of the stages. No screen of the game lists them yet; the state holder's
// checks read the dungeon rows.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

// The forward declaration is needed because the row's base class takes the manager as an argument
// before the manager is defined.
struct DailyDungeonConfigManager;
struct DailyDungeonConfig : Tavrel::ConfigRow<DailyDungeonConfig, DailyDungeonConfigManager, int32_t> {
    int32_t id = 0;
    int32_t daily_number = 0;  // free fights a day
    std::string daily_time;    // "-1" every day, else weekdays (0 Sunday to 6 Saturday) joined by "|"
    // The lowest player level that counts: with 20 here, RedPointStatus considers the dungeon from
    // level 20 on.
    int32_t unlock_level = 0;
    std::string bg_path, icon_path, scene_bg_path;

    // The texts are private LocalisedText members, so code outside gets them as strings through
    // these accessors.
    const std::string& daily_name() { return _daily_name.get(); }
    const std::string& daily_des() { return _daily_des.get(); }
    const std::string& lock_tips() { return _lock_tips.get(); }
    // Manager(), getInstance() and Instance() all end in getManager(), so whichever name a caller
    // uses reaches the same manager.
    static DailyDungeonConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _daily_name, _daily_des, _lock_tips;
};

struct DailyDungeonConfigManager : Tavrel::GameConfigManager<int32_t, DailyDungeonConfig> {
    DailyDungeonConfigManager() : GameConfigManager("cfg/daily_dungeon/cfg_daily_dungeon") {}
    static DailyDungeonConfigManager& getInstance() { return DailyDungeonConfig::getManager(); }
    static DailyDungeonConfigManager& Instance() { return getInstance(); }
};

struct DailyDungeonStageConfigManager;
struct DailyDungeonStageConfig : Tavrel::ConfigRow<DailyDungeonStageConfig, DailyDungeonStageConfigManager, int32_t> {
    int32_t id = 0;
    int32_t dungeon_id = 0;
    int32_t unlock_level = 0;
    // A list column; FromRow reads it in one step, as it does the plain fields.
    std::vector<int32_t> monster_idgroup;
    std::string role_show, drop;

    const std::string& name() { return _name.get(); }
    static DailyDungeonStageConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name;
};

struct DailyDungeonStageConfigManager : Tavrel::GameConfigManager<int32_t, DailyDungeonStageConfig> {
    DailyDungeonStageConfigManager() : GameConfigManager("cfg/daily_dungeon/cfg_daily_dungeon_stage") {}
    static DailyDungeonStageConfigManager& getInstance() { return DailyDungeonStageConfig::getManager(); }
    static DailyDungeonStageConfigManager& Instance() { return getInstance(); }
};

struct DailyDungeonStageNpcConfigManager;
struct DailyDungeonStageNpcConfig
    : Tavrel::ConfigRow<DailyDungeonStageNpcConfig, DailyDungeonStageNpcConfigManager, int32_t> {
    // The key that a battle entity's config id is looked up by, so the ids of enemies in a battle
    // must be found in this table for them to have a name and art.
    int32_t npc_id = 0;
    std::string avatar_path;
    // Handed to the battle as it stands, with no suffix added.
    std::string spine_name;
    int32_t role = 0, quality = 0, star = 0, job = 0, level = 0;
    // Column 9, the last before the combat values. The array's size below also sets how many
    // columns FromRow reads, so the two stay in step when the size changes.
    std::vector<int32_t> skill_id_list;
    // fight_value to bounce_rate in the table's order: the server's, shown nowhere.
    std::array<int32_t, 22> combat{};

    const std::string& name() { return _name.get(); }
    static DailyDungeonStageNpcConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name;
};

struct DailyDungeonStageNpcConfigManager : Tavrel::GameConfigManager<int32_t, DailyDungeonStageNpcConfig> {
    DailyDungeonStageNpcConfigManager() : GameConfigManager("cfg/daily_dungeon/cfg_daily_dungeon_stage_npc") {}
    static DailyDungeonStageNpcConfigManager& getInstance() { return DailyDungeonStageNpcConfig::getManager(); }
    static DailyDungeonStageNpcConfigManager& Instance() { return getInstance(); }
};

// Keeps files that include this header from instantiating the singletons themselves; the one
// instantiation is in the matching source file. A new manager needs a line in both places.
extern template class Tavrel::ConfigSingleton<DailyDungeonConfigManager>;
extern template class Tavrel::ConfigSingleton<DailyDungeonStageConfigManager>;
extern template class Tavrel::ConfigSingleton<DailyDungeonStageNpcConfigManager>;
