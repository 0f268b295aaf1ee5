/*
 * Turns table rows into typed buff, effect and NPC records by column position, then joins two of
 * the tables. The content table holds sentences by effect and damage type. When loading ends,
 * SkillEffectConfigManager copies them into the effect rows they name, or into one shared map when
 * their eid is 0. Lookups read those copies and do not go back to the content table.
 */
#include "Game/Battle/SkillTables.h"

void SkillBuffConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, bid, buff_anim, buff_trigger_anim);
    _name.setKey(row.getString(3));
    icon = row.getString(4);
    _info.setKey(row.getString(5));
    stack_count_max = row.getInt32(6);
}

void SkillContinerConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, index, open_level); }

void SkillEffectContentConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, index, eid, damage_type);
    _content.setKey(row.getString(3));
}

void SkillEffectConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, eid, bundle_anim, bundle_trigger_time, hit_anim, hit_trigger_time, effect_play_delay, shake_target,
             shake_screen, accumulational_effect_play_delay);
}

// A function-local static, so the map exists at its first use whatever the order in which other
// static objects are built.
std::map<int32_t, std::string>& SkillEffectConfig::commonContents() {
    static std::map<int32_t, std::string> contents;
    return contents;
}

std::string SkillEffectConfig::getEffectContent(int32_t damage_type) const {
    if (auto it = _dic_damage_type__content.find(damage_type); it != _dic_damage_type__content.end()) return it->second;
    return getCommonEffectContent(damage_type);
}

std::string SkillEffectConfig::getCommonEffectContent(int32_t damage_type) {
    auto& common = commonContents();
    auto it = common.find(damage_type);
    return it == common.end() ? std::string() : it->second;
}

void SkillEffectConfig::addEffectContent(int32_t damage_type, std::string content) {
    _dic_damage_type__content[damage_type] = std::move(content);
}

void SkillEffectConfig::addCommonEffectContent(int32_t damage_type, std::string content) {
    commonContents()[damage_type] = std::move(content);
}

// With type 2 given as "A" under eid 0 and as "B" under eid 7, effect 7 answers "B" and an effect
// without its own sentence answers "A".
void SkillEffectConfigManager::OnConfigAllLoaded() {
    for (auto& [index, row] : SkillEffectContentConfig::ConfigMap()) {
        SkillEffectContentConfig& content = *row;
        if (content.eid == 0) {
            SkillEffectConfig::addCommonEffectContent(content.damage_type, content.content());
            continue;
        }
        auto effect = GetConfig(content.eid);
        // A sentence for an effect the table lacks is dropped and the loop goes on.
        if (!effect) continue;
        effect->addEffectContent(content.damage_type, content.content());
    }
}

void NpcConfig::FromRow(const Tavrel::DataRow& row) {
    npc_id = row.getInt32(0);
    _name.setKey(row.getString(1));
    // The argument order is the column order, so a field added or moved here needs the same change
    // in the table.
    row.read(2, avatar_path, spine_name, role, job, level, skill_id_list, skill_id_normal_attack, hp, minatk, maxatk,
             pdef, mdef, def, defend_ignore_level, hit, dhit, cir, dcir, damage_add, damage_minus, crit_damage_add,
             drain_hp, defend_ignore, physc_def_ignore, magic_def_ignore, debuff_resist, hp_recover, bounce_rate,
             speed);
}

template class Tavrel::ConfigSingleton<SkillBuffConfigManager>;
template class Tavrel::ConfigSingleton<SkillContinerConfigManager>;
template class Tavrel::ConfigSingleton<SkillEffectContentConfigManager>;
template class Tavrel::ConfigSingleton<SkillEffectConfigManager>;
template class Tavrel::ConfigSingleton<NpcConfigManager>;
