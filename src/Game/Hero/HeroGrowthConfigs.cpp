/*
 * Reads the growth tables of heroes: awake steps, god heroes, level costs, job growth and the
 * HeroShouHu values. Rows parse their cells while loading, so later lookups work on ready lists
 * and sets. Awake-step rows hold skill slots, while main-hero rows hold skill ids whose position
 * in the cell matters.
 */
#include "Game/Hero/HeroGrowthConfigs.h"

#include "engine/util/Number.h"
#include "framework/core/TextSplit.h"

std::vector<int32_t> parseSkillOpenOrder(const std::string& cell) {
    std::vector<int32_t> slots;
    for (const std::string& piece : Tavrel::splitText(cell, '|')) {
        auto slot = engine::tryParseNumber<int32_t>(piece);
        // Pieces that are not numbers, and zeros, are dropped while the order is kept: "3|0|x|1"
        // gives 3, 1. HeroAwakeInfo depends on that order to pick the next skill.
        if (slot && *slot != 0) slots.push_back(*slot);
    }
    return slots;
}

std::set<int32_t> parseSkillOpenSet(const std::string& cell) {
    std::vector<int32_t> order = parseSkillOpenOrder(cell);
    return {order.begin(), order.end()};
}

void AwakeStepRow::FromRow(const Tavrel::DataRow& row) {
    row.read(0, index, hero_quality_level, awake_count, coin_need, skill_open, stone_need, level_limit,
             level_add_attr_permillage);
    hash_set_skill_open = parseSkillOpenSet(skill_open);
}

void MainHeroAwakeConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, awake_count, quality_level, hero_star, quality, hero_quality_level_need, hero_count_need, skill_open,
             potential, ignore_advance);
    hash_set_skill_open.clear();
    // Unlike the slot parser, this keeps a 0 for an unreadable piece, so the later entries stay at
    // their positions.
    for (const std::string& piece : Tavrel::splitText(skill_open, '|'))
        hash_set_skill_open.push_back(engine::parseLenient<int32_t>(piece, 0));
}

bool MainHeroAwakeConfig::checkSkillOpen(int32_t skill_id) const {
    for (int32_t id : hash_set_skill_open)
        if (id == skill_id) return true;
    return false;
}

int32_t MainHeroAwakeConfig::getSkillIdActiveOpenCount() const {
    // Looks only at the second entry: "101|205" gives 1, while "101|0" and "101" give 0.
    return hash_set_skill_open.size() > 1 && hash_set_skill_open[1] != 0 ? 1 : 0;
}

int32_t MainHeroAwakeConfigManager::getSkillOpenQualityLevel(int32_t skill_id) const {
    for (const auto& [key, row] : ConfigMap())
        if (row->checkSkillOpen(skill_id) && row->quality_level < kSkillNeverOpens) return row->quality_level;
    return kSkillNeverOpens;
}

void MainHeroAwakeConfigManager::OnConfigLoaded(const int32_t& key, MainHeroAwakeConfig& row) {
    // Keeps the highest awake count seen during loading, which HeroAwakeInfo reports as the main
    // hero's maximum.
    if (row.awake_count > awake_max) awake_max = row.awake_count;
}

void GodHeroConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, cid, is_open, quality_level, potential, str_initial, agi_initial, int_initial, sta_initial, skill_ids,
             _name, avatar_path, bg_path, spine_name);
    // Must follow the read, which fills skill_ids.
    InitSkillId(skill_ids);
}

std::set<int32_t> GodHeroConfigManager::getConfigIdsSet() const {
    std::set<int32_t> ids;
    for (const auto& [key, row] : ConfigMap()) ids.insert(key);
    return ids;
}

void HeroLevelConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, level, hero_exp_need, hero_core_need, strength, agility, intelligence, stamina);
}

void JobGrowConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, job, str_grow, agi_grow, int_grow, sta_grow); }

void HeroShouHuConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, index, quality, awake, value); }

float HeroShouHuConfigManager::GetValue(int32_t quality, int32_t awake) const {
    // Uses find at both levels, so a missing quality or awake count gives 0 and adds no entry to
    // the map.
    auto outer = _dic.find(quality);
    if (outer == _dic.end()) return 0;
    auto inner = outer->second.find(awake);
    return inner == outer->second.end() ? 0 : inner->second;
}

template class Tavrel::ConfigSingleton<MainHeroAwakeConfigManager>;
template class Tavrel::ConfigSingleton<GodHeroConfigManager>;
template class Tavrel::ConfigSingleton<HeroLevelConfigManager>;
template class Tavrel::ConfigSingleton<JobGrowConfigManager>;
template class Tavrel::ConfigSingleton<HeroShouHuConfigManager>;
template class Tavrel::ConfigSingleton<HeroAwakeConfigManager>;
template class Tavrel::ConfigSingleton<HeroGodAwakeConfigManager>;
