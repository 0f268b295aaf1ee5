#include "Game/Battle/SkillTables.h"

void SkillBuffConfig::FromRow(const Tavrel::DataRow& row) {
    bid = row.getInt32(0);
    buff_anim = row.getString(1);
    buff_trigger_anim = row.getString(2);
    _name.setKey(row.getString(3));
    icon = row.getString(4);
    _info.setKey(row.getString(5));
    stack_count_max = row.getInt32(6);
}

void SkillContinerConfig::FromRow(const Tavrel::DataRow& row) {
    index = row.getInt32(0);
    open_level = row.getInt32(1);
}

void SkillEffectContentConfig::FromRow(const Tavrel::DataRow& row) {
    index = row.getInt32(0);
    eid = row.getInt32(1);
    damage_type = row.getInt32(2);
    _content.setKey(row.getString(3));
}

void SkillEffectConfig::FromRow(const Tavrel::DataRow& row) {
    eid = row.getInt32(0);
    bundle_anim = row.getStringArray(1);
    bundle_trigger_time = row.getFloat32(2);
    hit_anim = row.getStringArray(3);
    hit_trigger_time = row.getFloat32(4);
    effect_play_delay = row.getFloat32(5);
    shake_target = row.getBool(6);
    shake_screen = row.getBool(7);
    accumulational_effect_play_delay = row.getFloat32(8);
}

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

void SkillEffectConfigManager::OnConfigAllLoaded() {
    for (auto& [index, row] : SkillEffectContentConfig::ConfigMap()) {
        SkillEffectContentConfig& content = *row;
        if (content.eid == 0) {
            SkillEffectConfig::addCommonEffectContent(content.damage_type, content.content());
            continue;
        }
        auto effect = GetConfig(content.eid);
        if (!effect) continue;
        effect->addEffectContent(content.damage_type, content.content());
    }
}

void NpcConfig::FromRow(const Tavrel::DataRow& row) {
    npc_id = row.getInt32(0);
    _name.setKey(row.getString(1));
    avatar_path = row.getString(2);
    spine_name = row.getString(3);
    role = row.getInt32(4);
    job = row.getInt32(5);
    level = row.getInt32(6);
    skill_id_list = row.getInt32Array(7);
    skill_id_normal_attack = row.getInt32(8);
    hp = row.getInt32(9);
}
