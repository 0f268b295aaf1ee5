/*
 * Fills the guild's config rows from their table columns and answers the experience needed for a
 * level. Each FromRow lists its fields in column order starting at 0, and that list, not the order
 * of declaration in the header, decides which column lands in which field. The explicit
 * instantiations at the end supply the singletons that the header declares extern.
 */
#include "Game/Guild/GuildConfigs.h"

#include <algorithm>

void GuildCommonConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, create_cost_money, open_level, sign_in_exp, sign_in_contribution, honor_fast_fight, honor_boss_fight,
             honor_arena, dungeon_open_honor_cost, rename_cost_money);
}

void GuildLevelConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, level, max_exp, max_player_num); }

// Raises max_level with each row handed in, so the rows may come in any order.
void GuildLevelConfigManager::OnConfigLoaded(const int32_t&, GuildLevelConfig& row) {
    max_level = std::max(max_level, row.level);
}

// With max_level 10, level 12 is looked up as 10 and level 7 as 7. Until rows have loaded
// max_level is 0, so the result rests on the null check below.
int32_t GuildLevelConfigManager::GetLevelNeedExp(int32_t level) {
    auto row = GetConfig(std::min(level, max_level));
    return row ? row->max_exp : 0;
}

void GuildEmblemConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, id, picture); }

void GuildShopConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, cfg_id, thing_des, cost_contribution); }

void GuildDungeonConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, id, _name, npc_id, max_hp, story_id, bg_path);
}

void GuildDungeonNpcConfig::FromRow(const Tavrel::DataRow& row) {
    // A column added in the middle of the table needs its field at the same place in this list;
    // otherwise the values after it shift by one field.
    row.read(0, npc_id, _name, avatar_path, spine_name, role, quality, star, job, level, skill_id_list, fight_value,
             max_hp, min_attack, max_attack, defend, defend_ignore_level, physc_def, magic_def, hit, dehit, crit,
             decrit, damage_add, damage_minus, crit_damage_add, drain_hp, defend_ignore, physc_def_ignore,
             magic_def_ignore, debuff_resist, hp_recover, bounce_rate, speed);
}

void GuildDungeonRewardConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, id, dungeon_id, damage, thing_des, guild_exp);
}

void GuildDungeonCommonConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, box_goods_id_1, box_goods_id_2, box_goods_id_3, battle_max_round);
}

template class Tavrel::ConfigSingleton<GuildCommonConfig>;
template class Tavrel::ConfigSingleton<GuildLevelConfigManager>;
template class Tavrel::ConfigSingleton<GuildEmblemConfigManager>;
template class Tavrel::ConfigSingleton<GuildShopConfigManager>;
template class Tavrel::ConfigSingleton<GuildDungeonConfigManager>;
template class Tavrel::ConfigSingleton<GuildDungeonNpcConfigManager>;
template class Tavrel::ConfigSingleton<GuildDungeonRewardConfigManager>;
template class Tavrel::ConfigSingleton<GuildDungeonCommonConfig>;
