#pragma once
// The world boss's tables: the ladder of bosses (each with the campaign stage that unlocks it and the rewards the
// prepare scene shows), the boss characters that fight, and the daily allowance by VIP level. The allowance the
// game shows and tests is the VIP table's; the allowance table is loaded only if something asks for it.
//
//   if (auto boss = WorldBossInfoConfig::Get(id)) if (auto npc = WorldBossNpcConfig::Get(boss->npc_id)) ...

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

struct WorldBossInfoConfigManager;
struct WorldBossInfoConfig : Tavrel::ConfigRow<WorldBossInfoConfig, WorldBossInfoConfigManager, int32_t> {
    int32_t boss_id = 0;       // bosses are numbered 1, 2, 3 ... without gaps
    int32_t npc_id = 0;        // its row in the boss characters
    int32_t need_dungeon = 0;  // the campaign stage to clear first; 0 or less for none
    std::string reward;        // item strings joined by "|", at most six

    static WorldBossInfoConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override;
};

struct WorldBossInfoConfigManager : Tavrel::GameConfigManager<int32_t, WorldBossInfoConfig> {
    WorldBossInfoConfigManager() : GameConfigManager("cfg/world_boss/cfg_world_boss_info") {}
    static WorldBossInfoConfigManager& getInstance() { return WorldBossInfoConfig::getManager(); }
    static WorldBossInfoConfigManager& Instance() { return getInstance(); }
};

struct WorldBossNpcConfigManager;
struct WorldBossNpcConfig : Tavrel::ConfigRow<WorldBossNpcConfig, WorldBossNpcConfigManager, int32_t> {
    int32_t npc_id = 0;
    std::string avatar_path;
    std::string spine_name;
    int32_t role = 0, quality = 0, star = 0, job = 0, level = 0;
    std::vector<int32_t> skill_id_list;
    // fight_value, max_hp, min_attack, max_attack, defend, defend_ignore_level, physc_def, magic_def, hit, dehit,
    // crit, decrit, damage_add, damage_minus, crit_damage_add, drain_hp, defend_ignore, physc_def_ignore,
    // magic_def_ignore, debuff_resist, hp_recover, bounce_rate, speed: the server's, shown nowhere.
    std::array<int32_t, 23> combat{};

    const std::string& name() { return _name.get(); }
    static WorldBossNpcConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name;
};

struct WorldBossNpcConfigManager : Tavrel::GameConfigManager<int32_t, WorldBossNpcConfig> {
    WorldBossNpcConfigManager() : GameConfigManager("cfg/world_boss/cfg_world_boss_npc") {}
    static WorldBossNpcConfigManager& getInstance() { return WorldBossNpcConfig::getManager(); }
    static WorldBossNpcConfigManager& Instance() { return getInstance(); }
};

struct WorldBossNumConfigManager;
struct WorldBossNumConfig : Tavrel::ConfigRow<WorldBossNumConfig, WorldBossNumConfigManager, int32_t> {
    int32_t vip_level = 0;
    int32_t challenge_num = 0;

    static WorldBossNumConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, vip_level, challenge_num); }
};

struct WorldBossNumConfigManager : Tavrel::GameConfigManager<int32_t, WorldBossNumConfig> {
    WorldBossNumConfigManager() : GameConfigManager("cfg/world_boss/cfg_world_boss_num") {}
    static WorldBossNumConfigManager& getInstance() { return WorldBossNumConfig::getManager(); }
    static WorldBossNumConfigManager& Instance() { return getInstance(); }
};

extern template class Tavrel::ConfigSingleton<WorldBossInfoConfigManager>;
extern template class Tavrel::ConfigSingleton<WorldBossNpcConfigManager>;
extern template class Tavrel::ConfigSingleton<WorldBossNumConfigManager>;
