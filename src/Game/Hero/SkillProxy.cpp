/*
 * Keeps skill records in two stores: a flat map for the main hero, fed by skill results, and a map
 * per hero config id, built from the hero row on first request. Both update methods merge the
 * result by skill id and then notify the observer, while getHeroSkillInfo fills its map silently.
 * The battle count reads neither store but works from the owned hero's awake row.
 */
#include "Game/Hero/SkillProxy.h"

#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/Heroes.h"
#include "engine/core/StartOverInstance.h"

SkillProxy& SkillProxy::getInstance() {
    return engine::instanceUntilStartOver<SkillProxy>([] { return new SkillProxy; });
}

SkillProxy::SkillMap& SkillProxy::getHeroSkillInfo(int32_t hero_cid) {
    if (auto found = _hero_cid_skill_map.find(hero_cid); found != _hero_cid_skill_map.end()) return found->second;
    SkillMap& map = _hero_cid_skill_map[hero_cid];
    engine::Ptr<HeroConfig> row = HeroConfig::Get(hero_cid);
    if (!row || map.size() >= row->lst_skill_ids.size()) return map;
    int32_t position = 0;
    for (int32_t sid : row->lst_skill_ids) {
        // Counts skipped skills too, so a position is the skill's place in the row:
        // 10001|10002|10003 gives 1, 2, 3.
        ++position;
        if (map.count(sid)) continue;
        ProtoMessage::MsgSkillInfo& info = map[sid];
        info.set_sid(sid);
        info.set_position_normal(position);
        info.set_position_special(position);
        info.set_level(1);
    }
    return map;
}

void SkillProxy::store(const ProtoMessage::MsgSkillInfoResult& result) {
    // Replaces a record with the same sid and keeps those the result leaves out.
    for (const auto& skill : result.skills()) _main_hero_skill_map[skill.sid()] = skill;
}

void SkillProxy::updateSkillInfo(const ProtoMessage::MsgSkillInfoResult& result) {
    store(result);
    observer.update(SkillConst::OBSERVER_SKILL_UPDATE);
}

void SkillProxy::UpdateSkillInfo(const std::string& hid, int32_t hero_cid,
                                 const ProtoMessage::MsgSkillInfoResult& result) {
    store(result);
    engine::Ptr<HeroConfig> row = HeroConfig::Get(hero_cid);
    // Runs after store, so a level from the result wins over the default of 1.
    if (row && _main_hero_skill_map.size() < row->lst_skill_ids.size()) {
        for (int32_t sid : row->lst_skill_ids) {
            if (_main_hero_skill_map.count(sid)) continue;
            ProtoMessage::MsgSkillInfo& info = _main_hero_skill_map[sid];
            info.set_hid(hid);
            info.set_sid(sid);
            info.set_level(1);
        }
    }
    observer.update(SkillConst::OBSERVER_SKILL_UPDATE);
}

int32_t SkillProxy::getSkillInBattleCount(int32_t hero_cid) const {
    HeroRef hero = Heroes::find(hero_cid);
    if (!hero || !hero->hero_config) return 0;
    // The main hero's awake rows are keyed by awake step alone, other heroes' by quality level and
    // step.
    if (hero->is_main_hero) {
        engine::Ptr<MainHeroAwakeConfig> row = MainHeroAwakeConfig::Get(hero->awake_info->awake());
        return row ? row->getSkillIdActiveOpenCount() : 0;
    }
    engine::Ptr<HeroAwakeConfig> row =
        HeroAwakeConfigManager::getInstance().getConfig(hero->hero_config->quality_level, hero->awake_info->awake());
    return row ? hero->hero_config->getSkillIdActiveOpenCount(row->hash_set_skill_open) : 0;
}
