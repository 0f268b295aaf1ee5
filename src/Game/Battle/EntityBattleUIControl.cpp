/*
 * Turns rows of the skill, effect and buff tables into effects played on the widgets' anchor
 * nodes, and turns effect results into HP or MP changes on the bars. A battle step moves on
 * through the callbacks passed in: trigger_next_step lets the next step begin, and
 * anim_finish_call_back reports the end of the animation. Where a row or its animation name is
 * missing, the methods still run trigger_next_step, at once or after the trigger time, so the
 * battle does not stall on incomplete data.
 */
#include "Game/Battle/EntityBattleUIControl.h"

#include "BattleProtocol.pb.h"
#include "Game/Battle/BattleEnums.h"
#include "Game/Battle/BattleSound.h"
#include "Game/Battle/BattleWidgetEffects.h"
#include "Game/Battle/SkillTables.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Global.h"

namespace {

using ServerShared::BattleDamageType;

// Runs f after t seconds of game time, or at once when t is not above 0.
void later(float t, BattleCallback f) {
    // With t at 0 or below, f runs inside this call, so the caller's next step may already have
    // happened when later() returns.
    if (t > 0) {
        Tavrel::Global::Instance()->registerScheduleOnce(t, std::move(f));
        return;
    }
    f();
}

// Selects the results that go through reduceHp. TREAT and MISS are among them, so healing and
// misses take the same path as damage, including its death check. Types not listed, MP_CHANGE
// included, return false.
bool changesHp(int32_t type) {
    switch (static_cast<BattleDamageType>(type)) {
        case BattleDamageType::PHYSICAL_DAMAGE:
        case BattleDamageType::MAGIC_DAMAGE:
        case BattleDamageType::TRUE_DAMAGE:
        case BattleDamageType::TREAT:
        case BattleDamageType::MISS:
        case BattleDamageType::DAMABE_BOUNCE:
            return true;
        default:
            return false;
    }
}

}  // namespace

// A null battle counts as not on screen, so sound() can be called without checking the pointer
// first.
bool EntityBattleUIControl::visible(IBattlePlayControl* battle) { return battle && battle->onScreen(); }

// Posts on the widget's own node; an anim named "fire" gives the sound "sk_fire". An empty name
// posts nothing.
void EntityBattleUIControl::sound(const std::string& anim, IBattlePlayControl* battle) {
    if (visible(battle) && !anim.empty()) BattleSound::post("sk_" + anim, _ui->transform());
}

// Has three outcomes. An unknown skill moves on at once, a skill without a prepare animation falls
// back to the widget's normal attack, and otherwise the effect plays on the widget's anchor. Only
// the last one calls time_info, and it does so before the effect starts, so a caller can't count
// on receiving timings.
void EntityBattleUIControl::playSkillPrepareAnim(int skill_id, IBattlePlayControl* battle,
                                                 BattleCallback trigger_next_step, BattleTimeCallback time_info) {
    auto row = SkillConfig::Get(skill_id);
    if (!row) {
        engine::log::error("skill_config null");
        trigger_next_step();
        return;
    }
    if (row->prepare_anim.empty()) {
        _ui->playNormalAttackAnim(std::move(trigger_next_step));
        return;
    }
    sound(row->prepare_anim, battle);
    time_info(BattleWidgetEffects::kDefaultTrigger, BattleWidgetEffects::kDefaultLife);
    engine::Node* anchor = _ui->skillEffectCenterTranform();
    BattleWidgetEffects::play(row->prepare_anim, anchor, BattleWidgetEffects::kDefaultLife,
                              std::move(trigger_next_step), BattleWidgetEffects::kDefaultTrigger);
}

void EntityBattleUIControl::playSkillAnim(int skill_id, IBattlePlayControl* battle, BattleCallback trigger_next_step) {
    auto row = SkillConfig::Get(skill_id);
    if (!row) engine::log::error("skill_config null");
    // An unknown skill is logged, while an empty animation name is ordinary data and passes
    // silently; both go straight to the next step.
    if (!row || row->skill_anim.empty()) {
        trigger_next_step();
        return;
    }
    sound(row->skill_anim, battle);
    BattleWidgetEffects::play(row->skill_anim, _ui->skillEffectCenterTranform(), BattleWidgetEffects::kDefaultLife,
                              std::move(trigger_next_step), BattleWidgetEffects::kDefaultTrigger);
}

void EntityBattleUIControl::playEffectBundleAnim(int idx, float trigger_time, int effect_id, IEntityBattleUI* target,
                                                 IBattlePlayControl* battle, BattleCallback trigger_next_step) {
    auto row = SkillEffectConfig::Get(effect_id);
    if (!target || !row || row->bundle_anim.empty()) {
        // The wait is kept even though nothing flies, so the following step starts at the same
        // time as it would with a bundle.
        later(trigger_time, std::move(trigger_next_step));
        return;
    }
    sound(row->bundle_anim[0], battle);
    // An index outside the list falls back to the first animation. With 2 entries, idx 1 picks the
    // second and idx 2 the first; a negative idx becomes a huge unsigned value and also gives 0.
    const std::size_t i = static_cast<std::size_t>(idx) < row->bundle_anim.size() ? static_cast<std::size_t>(idx) : 0;
    engine::Node* from = _ui->skillEffectCenterTranform();
    // The effect outlives its trigger by 0.1 s so that it is still there on arrival. A
    // trigger_time of 0.4 gives a life of 0.5 and a flight of 0.4; a trigger_time of 0 gives a
    // life of 0.1 and a flight of 0.05, the lower limit set below.
    engine::Node* effect = BattleWidgetEffects::play(row->bundle_anim[i], from, trigger_time + 0.1f,
                                                     std::move(trigger_next_step), trigger_time);
    // The bundle flies from the caster to the target.
    engine::Node* to = target->skillEffectCenterTranform();
    if (effect && to && from) {
        // The target's world position is converted into the caster anchor's local space, because
        // the effect was started on that anchor.
        const glm::vec2 offset = from->toLocal(to->worldPosition());
        engine::tween::moveAnchored(effect, offset, std::max(trigger_time, 0.05f));
    }
}

void EntityBattleUIControl::playEffectResultAnim(int idx, float trigger_time, int effect_id, IEntityBattleUI* target,
                                                 IBattlePlayControl* battle, BattleCallback trigger_next_step,
                                                 BattleCallback anim_finish_call_back) {
    auto row = SkillEffectConfig::Get(effect_id);
    if (!target || !row || row->hit_anim.empty()) {
        // Both callbacks are joined into one that fires at trigger_time, trigger before finish,
        // since without a hit effect the end coincides with the trigger.
        later(trigger_time,
              BattleCallback{this, [trigger = std::move(trigger_next_step), finish = std::move(anim_finish_call_back)] {
                                 trigger();
                                 finish();
                             }});
        return;
    }
    const std::size_t i = static_cast<std::size_t>(idx) < row->hit_anim.size() ? static_cast<std::size_t>(idx) : 0;
    sound(row->hit_anim[i], battle);
    BattleWidgetEffects::play(row->hit_anim[i], target->skillEffectCenterTranform(), BattleWidgetEffects::kDefaultLife,
                              std::move(trigger_next_step), trigger_time, std::move(anim_finish_call_back));
}

void EntityBattleUIControl::playBuffTriggerAnim(int buff_id, IEntityBattleUI* target, IBattlePlayControl*,
                                                BattleCallback trigger_next_step,
                                                BattleCallback anim_finish_call_back) {
    // A missing row reports both the step and the end, unlike a row with an empty animation name,
    // which reports the step alone.
    auto row = SkillBuffConfig::Get(buff_id);
    if (!row) {
        trigger_next_step();
        anim_finish_call_back();
        return;
    }
    if (row->buff_trigger_anim.empty()) {
        // Nothing plays, so there is no end to report.
        trigger_next_step();
        return;
    }
    // Without a target the effect plays on this widget's own anchor.
    engine::Node* anchor = target ? target->skillEffectCenterTranform() : _ui->skillEffectCenterTranform();
    BattleWidgetEffects::play(row->buff_trigger_anim, anchor, BattleWidgetEffects::kDefaultLife,
                              std::move(trigger_next_step), BattleWidgetEffects::kDefaultTrigger,
                              std::move(anim_finish_call_back));
}

void EntityBattleUIControl::playAttrChangeAnim(const ProtoMessage::MsgStepEffectResult& result,
                                               BattleCallback anim_finish_call_back, bool play_hud_text) {
    const int32_t type = result.damage_type();
    if (changesHp(type)) {
        attr_control.reduceHp(result.damage(), {this, [this, finish = std::move(anim_finish_call_back)](int32_t left) {
                                                    // left is the HP remaining after the change. The
                                                    // isDead() check keeps a further hit on a fighter
                                                    // already at 0 from starting the death again. finish
                                                    // runs right after onDead() is called and does not
                                                    // wait for the death animation, as no callback is
                                                    // passed to it.
                                                    if (left < 1 && !_ui->isDead()) _ui->onDead();
                                                    finish();
                                                }});
    } else if (type == static_cast<int32_t>(BattleDamageType::MP_CHANGE)) {
        attr_control.reduceMp(result.damage(), std::move(anim_finish_call_back));
    } else {
        // Types that touch neither bar have nothing to animate, so the end is reported
        // immediately; the floating text below may still be shown for them.
        anim_finish_call_back();
    }
    if (play_hud_text) attr_control.playAttrChangeHUDText(result);
}
