/*
 * Loads the hero table and splits each hero's skills into active and passive ones. As each row is
 * loaded, the manager notes the first main hero and runs the split, which looks up every id in the
 * skill table. The counting methods then rely on one slot numbering: active skills first, passive
 * ones after them.
 */
#include "Game/Hero/HeroConfig.h"

#include "Game/Battle/SkillConfig.h"
#include "engine/util/Number.h"
#include "framework/core/TextSplit.h"

void HeroSkillLists::InitSkillId(const std::string& skill_ids) {
    // Clearing first lets the split run again on the same row without doubling its ids.
    lst_skill_ids.clear();
    lst_skill_ids_active.clear();
    lst_skill_ids_passive.clear();
    for (const std::string& piece : Tavrel::splitText(skill_ids, '|')) {
        // A piece that is not a skill id is a broken table: the load fails with the text.
        auto id = engine::parseStrict<int32_t>(piece);
        lst_skill_ids.push_back(id);
        engine::Ptr<SkillConfig> skill = SkillConfig::Get(id);
        if (!skill) continue;
        if (skill->type == static_cast<int32_t>(ServerShared::SkillType::ACTIVE))
            lst_skill_ids_active.push_back(id);
        else
            lst_skill_ids_passive.push_back(id);
    }
}

int32_t HeroSkillLists::getSkillIdActiveOpenCount(const std::set<int32_t>& open_slots) const {
    int32_t count = 0;
    auto active = static_cast<int32_t>(lst_skill_ids_active.size());
    for (int32_t slot = 1; slot <= active; ++slot) count += open_slots.count(slot) ? 1 : 0;
    return count;
}

int32_t HeroSkillLists::getSkillIdPassiveOpenCount(const std::set<int32_t>& open_slots) const {
    int32_t count = 0;
    auto active = static_cast<int32_t>(lst_skill_ids_active.size());
    auto passive = static_cast<int32_t>(lst_skill_ids_passive.size());
    // Passive slots continue after the active ones. With 2 active and 3 passive skills, slots 1 to
    // 2 are active and 3 to 5 passive, so the open set {1, 3, 4} counts 1 active and 2 passive.
    for (int32_t slot = active + 1; slot <= active + passive; ++slot) count += open_slots.count(slot) ? 1 : 0;
    return count;
}

void HeroConfig::FromRow(const Tavrel::DataRow& row) {
    // Columns are matched by position, so this order must follow the table.
    row.read(0, cid, role, job, main, quality, quality_level, potential, str_initial, agi_initial, int_initial,
             sta_initial, fight_power_initial, skill_ids, _name, avatar_path, bg_path, spine_name, spine_index, recover,
             voice_actors_name_id);
}

std::set<int32_t> HeroConfigManager::getConfigIdsSet() const {
    std::set<int32_t> ids;
    for (const auto& [key, row] : ConfigMap())
        if (!row->isMain()) ids.insert(key);
    return ids;
}

void HeroConfigManager::OnConfigLoaded(const int32_t& key, HeroConfig& row) {
    // 0 means none found yet, so later main-hero rows do not replace the first.
    if (row.isMain() && _main_hero_id == 0) _main_hero_id = row.cid;
    row.InitSkillId(row.skill_ids);
}

template class Tavrel::ConfigSingleton<HeroConfigManager>;
