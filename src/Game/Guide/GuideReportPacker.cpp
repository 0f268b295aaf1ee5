/*
 * Builds a scripted battle report in memory, with fixed fighters and fixed damage, so the outcome
 * never varies. Two attackers and one defender are added first, then one round whose steps refer
 * to them by the entity ids given there: 1, 2 and 10. Damage and skill costs are written as
 * negative changes, and the numbers are tuned to each other, so a changed hit must be balanced
 * against the health constants.
 */
#include "Game/Guide/GuideReportPacker.h"

#include <initializer_list>

namespace {
using ProtoMessage::MsgBattleEntityInfo;
using ProtoMessage::MsgStepEffectResult;

constexpr int kHero = 1;
constexpr int kEntityRole = 2;
constexpr int kAttrMaxHp = 1, kAttrMaxMp = 2, kAttrCurHp = 13, kAttrCurMp = 14;
constexpr int kPhysicalDamage = 1, kMpChange = 7;
constexpr int kHeroHp = 1000, kBossHp = 22000, kMp = 100;
constexpr int kHeroLevel = -1, kBossLevel = 1;

void entity(MsgBattleEntityInfo* e, int id, int config_id, int position, int level, int hp) {
    e->set_entity_id(id);
    e->set_config_id(config_id);
    e->set_entity_type(kHero);
    e->set_entity_role(kEntityRole);
    e->set_battle_position(position);
    e->set_level(level);
    // Current values start equal to the maximums, so everyone enters at full health and with 100
    // MP.
    for (auto [type, value] : {std::pair{kAttrMaxHp, hp}, {kAttrCurHp, hp}, {kAttrMaxMp, kMp}, {kAttrCurMp, kMp}}) {
        auto* attr = e->mutable_attr_all()->add_attr_fight();
        attr->set_attr_type(type);
        attr->set_attr_value(value);
    }
}

// Returns the new result, still owned by the effect, so that the caller can add an effect id or a
// delay.
MsgStepEffectResult* hit(ProtoMessage::MsgBattleRoundStepEffect* effect, int target, int damage) {
    auto* result = effect->add_results();
    result->set_entity_idx(target);
    result->set_damage(damage);
    result->set_damage_type(kPhysicalDamage);
    return result;
}

// A cost is a damage result of the MP kind: -40 takes the first hero from 100 to 60.
void cost(ProtoMessage::MsgBattleRoundStep* step, int mp) {
    auto* result = step->add_skill_cost();
    result->set_damage(mp);
    result->set_damage_type(kMpChange);
}
}  // namespace

namespace GuideReportPacker {

ProtoMessage::MsgLobbyBattleReport PackFirstBattleReport() {
    ProtoMessage::MsgLobbyBattleReport lobby;
    entity(lobby.add_entity_attack(), 1, 1001, 1, kHeroLevel, kHeroHp);
    entity(lobby.add_entity_attack(), 2, 2038, 5, kHeroLevel, kHeroHp);
    entity(lobby.add_entity_defend(), 10, 2041, 1, kBossLevel, kBossHp);
    auto* report = lobby.mutable_report();
    report->set_is_attack_win(true);
    auto* round = report->add_rounds();

    auto* opening = round->add_steps();
    opening->set_entity_id_attack(1);
    opening->set_skill_id(100111001);
    cost(opening, -40);
    // Leaves the boss 22000 - 10253 = 11747, which the last step has to take off.
    hit(opening->add_skill_effects(), 10, -10253)->set_effect_id(100111101);

    auto* boss = round->add_steps();
    boss->set_entity_id_attack(10);
    boss->set_skill_id(111801001);
    auto* sweep = boss->add_skill_effects();
    constexpr float kDelays[] = {0.f, 0.1f, 0.2f};
    struct Hits {
        int target;
        int damages[3];
    };
    // The sweep costs hero 1 420 health and hero 2 394, leaving 580 and 606 of 1000, so both
    // survive.
    const Hits targets[] = {{1, {-134, -159, -127}}, {2, {-107, -124, -163}}};
    for (const auto& [target, damages] : targets) {
        for (int i = 0; i < 3; ++i) {
            auto* result = hit(sweep, target, damages[i]);
            result->set_clientplaydelay(kDelays[i]);
            // Only the first of a target's three hits carries the effect id; the later two add
            // just damage and a delay.
            if (i == 0) result->set_effect_id(111801101);
        }
    }

    auto* finish = round->add_steps();
    finish->set_entity_id_attack(2);
    finish->set_skill_id(112701001);
    cost(finish, -20);
    auto* blows = finish->add_skill_effects();
    // The six blows add up to 11747, exactly what the opening left, so the boss ends at 0, in line
    // with the win set above.
    for (int damage : {-1813, -1974, -2045, -1982, -2075, -1858}) hit(blows, 10, damage)->set_effect_id(112701101);
    return lobby;
}

}  // namespace GuideReportPacker
