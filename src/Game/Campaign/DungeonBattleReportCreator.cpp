/*
 * Makes up the battle report of one campaign wave. `Create` adds the heroes, then the monsters,
 * with HP derived from the player's level, and plays rounds with random targets and damage until
 * no monster is alive or the round budget is used up. Only monsters lose HP, as their own strikes
 * do no damage. The state passed between the steps is the wave: the report being filled, the skill
 * of each entity and the monsters still alive.
 */
#include "Game/Campaign/DungeonBattleReportCreator.h"

#include <algorithm>
#include <map>

#include "Game/Battle/BattleEnums.h"
#include "Game/Battle/SkillConfig.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Player/User.h"
#include "framework/core/MathUtil.h"
#include "protocol/GameUtils.h"

namespace DungeonBattleReportCreator {

namespace {

using ProtoMessage::MsgBattleEntityInfo;
using ProtoMessage::MsgBattleRound;
using ServerShared::AttributeFight;

constexpr int kCritRolls = 10;
// Rolls run from 0 to 9, so 6, 7, 8 and 9 are critical: 4 in 10.
constexpr int kCritAbove = 5;
constexpr int kDamageMinPercent = 80;
constexpr int kDamageMaxPercent = 120;
constexpr int kMonsterHpPerLevelSquare = 100;
constexpr int kHeroHpPerLevelSquare = 1000;
// At level 10 a monster has 10000 HP and the base hit is 1666. At 80 to 119 % a hit takes 1332 to
// 1982, so a monster falls after 6 to 8 hits.
constexpr int kHitBaseDivisor = 6;

// Level products stay in 32 bits up to level 1040; beyond that they wrap rather than overflow.
int32_t wrapMul(int32_t a, int32_t b) {
    // The first product to outgrow 32 bits is percent times base hit; at level 1040 it is 119 *
    // 18026666 and still fits. The detour through unsigned is needed because signed overflow is
    // undefined.
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

struct MonsterBattleInfo {
    int32_t hp_left = 0;
    const MsgBattleEntityInfo* entity = nullptr;
};

// Skills are keyed by entity id, living monsters by battle position. The entity pointers in
// `alive` refer to messages inside `report`, so they hold only while the report stays in place.
struct Wave {
    ProtoMessage::MsgLobbyBattleReport report;
    std::map<int32_t, engine::Ptr<SkillConfig>> skills;
    std::map<int32_t, MonsterBattleInfo> alive;
    int32_t hit_base = 0;
};

void addSingle(ProtoMessage::MsgAttributeAll& all, AttributeFight type, int32_t value) {
    auto* attr = all.add_attr_fight();
    attr->set_attr_type(static_cast<int32_t>(type));
    attr->set_attr_value(value);
}

int32_t skillId(const engine::Ptr<SkillConfig>& skill) { return skill ? skill->sid : 0; }
int32_t effectId(const engine::Ptr<SkillConfig>& skill) { return skill ? skill->eid : 0; }

// Adds a step with one effect and one result, and returns the result for the caller to fill in the
// damage. The result's `entity_idx` receives the target's entity id, not its position.
ProtoMessage::MsgStepEffectResult& addStep(MsgBattleRound& round, const MsgBattleEntityInfo& actor,
                                           const engine::Ptr<SkillConfig>& skill, int32_t target_id) {
    auto* step = round.add_steps();
    step->set_entity_id_attack(actor.entity_id());
    step->set_skill_id(skillId(skill));
    auto* effect = step->add_skill_effects();
    effect->set_effect_id(effectId(skill));
    auto* result = effect->add_results();
    result->set_entity_idx(target_id);
    result->set_effect_id(effectId(skill));
    return *result;
}

// At least one monster must be alive, or the draw below never ends. The slot is an index into the
// sorted lineup, not a battle position.
void heroStep(Wave& wave, MsgBattleRound& round, int slot) {
    const auto& defenders = wave.report.entity_defend();
    const MsgBattleEntityInfo* target = nullptr;
    // Dead monsters stay in the report, so the draw is repeated until it meets a position still in
    // `alive`.
    while (!target) {
        const auto& candidate = defenders[Tavrel::MathUtil::random(0, defenders.size())];
        if (wave.alive.count(candidate.battle_position())) target = &candidate;
    }
    const auto& hero = wave.report.entity_attack(slot);
    auto skill = wave.skills[hero.entity_id()];
    auto& result = addStep(round, hero, skill, target->entity_id());
    const int crit = Tavrel::MathUtil::random(0, kCritRolls);
    const int percent = Tavrel::MathUtil::random(kDamageMinPercent, kDamageMaxPercent);
    const int32_t damage = wrapMul(percent, wave.hit_base) / 100;
    auto& monster = wave.alive[target->battle_position()];
    monster.hp_left -= damage;
    // Erasing the entry ends the life of the `monster` reference, so nothing below may read it.
    // `target` points into the report and stays valid.
    if (monster.hp_left <= 0) wave.alive.erase(target->battle_position());
    result.set_damage(-damage);
    result.set_damage_type(static_cast<int32_t>(ServerShared::BattleDamageType::PHYSICAL_DAMAGE));
    // A critical hit is only marked as such; its damage is not raised.
    result.set_is_crit(crit > kCritAbove);
}

void monsterStep(Wave& wave, MsgBattleRound& round, const MsgBattleEntityInfo& monster) {
    const auto& heroes = wave.report.entity_attack();
    // No hero can fall, so the draw needs no check for living targets.
    const auto& target = heroes[Tavrel::MathUtil::random(0, heroes.size())];
    auto& result = addStep(round, monster, wave.skills[monster.entity_id()], target.entity_id());
    result.set_damage(0);
    result.set_damage_type(static_cast<int32_t>(ServerShared::BattleDamageType::NONE));
    result.set_is_crit(false);
}

// Ids run on from the heroes to the monsters through `next_id`, so both can share the skill map.
void addHeroes(Wave& wave, const std::vector<HeroRef>& heroes, int32_t level, int32_t& next_id) {
    std::vector<HeroRef> lineup;
    for (const auto& hero : heroes)
        if (hero && hero->position <= kMaxLineupPosition) lineup.push_back(hero);
    // Heroes at positions 5 and 2 become slots 1 and 0; equal positions keep their given order.
    std::stable_sort(lineup.begin(), lineup.end(),
                     [](const HeroRef& a, const HeroRef& b) { return a->position < b->position; });
    for (const auto& hero : lineup) {
        auto* entity = wave.report.add_entity_attack();
        const int32_t id = next_id++;
        entity->set_entity_id(id);
        entity->set_entity_type(static_cast<int32_t>(ServerShared::EntityType::HERO));
        entity->set_skin_cid(hero->skin_cid);
        entity->set_level(level);
        entity->set_battle_position(hero->position);
        *entity->mutable_attr_all() = _GetAttr(_GetHeroMaxHp(level), 1);
        int32_t job = 0;
        if (auto config = hero->hero_config) {
            entity->set_config_id(config->cid);
            entity->set_entity_role(config->role);
            entity->set_name(config->name());
            job = config->job;
        } else {
            // Without a config row the hero has no name or role here and gets the default skill of
            // job 0.
            entity->set_config_id(hero->cid);
        }
        wave.skills[id] = SkillConfig::Get(ServerShared::GameConst::GetDefaultNormalSkill(job));
    }
}

// Null rows leave no gap, as positions count only the monsters added. HP comes from the player's
// level, while the level written is the row's own.
void addMonsters(Wave& wave, const std::vector<engine::Ptr<NpcConfig>>& monsters, int32_t monster_hp,
                 int32_t& next_id) {
    int32_t position = 0;
    for (const auto& row : monsters) {
        if (!row) continue;
        auto* entity = wave.report.add_entity_defend();
        const int32_t id = next_id++;
        entity->set_entity_id(id);
        entity->set_config_id(row->npc_id);
        entity->set_entity_type(static_cast<int32_t>(ServerShared::EntityType::NPC));
        entity->set_entity_role(static_cast<int32_t>(ServerShared::NpcRole::MONSTER));
        entity->set_level(row->level);
        entity->set_name(row->name());
        *entity->mutable_attr_all() = _GetAttr(monster_hp, 0);
        entity->set_battle_position(position);
        wave.skills[id] = SkillConfig::Get(ServerShared::GameConst::GetDefaultNormalSkill(row->job));
        wave.alive[position] = MonsterBattleInfo{monster_hp, entity};
        ++position;
    }
}

}  // namespace

int32_t _GetHeroMaxHp(int32_t level) { return wrapMul(wrapMul(level, level), kHeroHpPerLevelSquare); }

ProtoMessage::MsgAttributeAll _GetAttr(int32_t hp, int32_t mp) {
    ProtoMessage::MsgAttributeAll all;
    addSingle(all, AttributeFight::CUR_HP, hp);
    addSingle(all, AttributeFight::MAX_HP, hp);
    addSingle(all, AttributeFight::CUR_MP, mp);
    addSingle(all, AttributeFight::MAX_MP, mp);
    return all;
}

ProtoMessage::MsgLobbyBattleReport Create(const std::vector<HeroRef>& heroes,
                                          const std::vector<engine::Ptr<NpcConfig>>& monsters) {
    const int32_t level = User::level;
    const int32_t monster_hp = wrapMul(wrapMul(level, level), kMonsterHpPerLevelSquare);
    Wave wave;
    wave.hit_base = monster_hp / kHitBaseDivisor;
    int32_t next_id = 0;
    addHeroes(wave, heroes, level, next_id);
    addMonsters(wave, monsters, monster_hp, next_id);

    auto* report = wave.report.mutable_report();
    // The outcome is fixed before the first round and does not depend on how the rounds go.
    report->set_is_attack_win(true);
    report->set_result_code(1);
    // Without a hero no monster has anyone to aim at; such a wave has nothing to play.
    const int hero_count = wave.report.entity_attack_size();
    if (hero_count == 0) return std::move(wave.report);

    // The budget counts down to 0 inclusive, so there are at most kRoundBudget + 1 rounds. Without
    // monsters there are none.
    for (int budget = kRoundBudget; budget >= 0 && !wave.alive.empty(); --budget) {
        auto* round = report->add_rounds();
        for (int slot = 0; slot < kSlotsPerRound && !wave.alive.empty(); ++slot) {
            if (slot < hero_count) heroStep(wave, *round, slot);
            // Looked up after the hero's blow, which may just have killed the monster of this
            // slot.
            auto monster = wave.alive.find(slot);
            if (monster != wave.alive.end()) monsterStep(wave, *round, *monster->second.entity);
        }
    }
    // The report is a member of `wave`, so without the explicit move it would be copied.
    return std::move(wave.report);
}

}  // namespace DungeonBattleReportCreator
