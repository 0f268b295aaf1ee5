/*
 * Replays a battle report as a chain of animations on the controller's widgets.
 * BattlePlayer::create builds a tree of players that mirrors the report, from rounds to steps to
 * effects and triggered buffs to single results, and the statistics are filled in during that
 * build. Playback then runs by continuation: a parent passes a callback into a child's play, and
 * the child calls it from its exit method, which moves the parent to its next child. The players
 * read the same report message through raw pointers, so the report must stay alive and unchanged
 * while they exist.
 */
#include "Game/Battle/BattlePlayers.h"

#include <cstdlib>
#include <string>

#include "BattleProtocol.pb.h"
#include "Game/Battle/BattleEnums.h"
#include "Game/Battle/BattleText.h"
#include "Game/Battle/EntityBuffProxy.h"
#include "Game/Battle/SkillTables.h"
#include "engine/core/Log.h"
#include "framework/assets/AssetManager.h"
#include "framework/core/Constants.h"
#include "framework/core/Global.h"
#include "framework/core/Scheduler.h"
#include "framework/ui/text/Lang.h"

namespace {

constexpr float kStepPause = 0.4f;
constexpr float kBattleEndWait = 0.5f;
constexpr int kFirstRoundRealSeconds = 1;
// The field shift starts this many seconds before the prepare animation's trigger, so the trigger
// delay has to be longer than this for a shift to happen.
constexpr float kShiftLead = 0.2f;
constexpr float kShiftBackWait = 0.5f;
constexpr int kHiddenHpLevel = -100;
constexpr const char* kDamageColor = "#fdc689";
constexpr const char* kEnemyNameColor = "#FF3838FF";
constexpr const char* kTeammateNameColor = "#56cfff";

// Applies a list of buff changes to one entity's widget: a count below 1 removes one instance, any other count
// adds one unless the fighter is dead.
void applyBuffUpdates(IBattlePlayControl* control, int32_t entity_id,
                      const google::protobuf::RepeatedPtrField<ProtoMessage::MsgStepBuffUpdate>& updates) {
    if (!control || updates.empty()) return;
    IEntityBattleUI* widget = control->getEntity(entity_id);
    if (!widget || !widget->getBuffProxy()) return;
    for (const auto& update : updates) {
        // For example, round_left 0 removes one instance of the buff, while 3 adds it with three
        // rounds to run. Removal skips the death test, so a dead fighter can still lose buffs but
        // gains none here.
        if (update.round_left() < 1) {
            widget->getBuffProxy()->RemoveOneBuff(update.buff_id(), false);
        } else if (!widget->isDead()) {
            widget->getBuffProxy()->addBuff(update.buff_id(), update.round_left(), control->getSkillLayer());
        }
    }
}

}  // namespace

// Returns null when the controller is gone or has no widget for this id. The players look widgets
// up again at each stage instead of storing the pointer, because time passes between stages;
// callers must test the result every time.
IEntityBattleUI* BattleNode::widget(int32_t entity_id) const {
    auto* control = target();
    return control ? control->getEntity(entity_id) : nullptr;
}

// The bodies of call and after live in this source file although the header declares them, so
// another source file that uses them would not find a definition to instantiate.
template <class F>
BattleCallback BattleNode::call(F&& then) {
    // Weak upwards: a continuation into a player that is gone is skipped by the callback's owner check.
    return BattleCallback{this, std::forward<F>(then)};
}

// Uses shared_from_this, so the player must already be owned by a shared_ptr. It therefore cannot
// be called from a constructor or on a player created on the stack.
template <class F>
void BattleNode::after(float seconds, F&& then) {
    // A wait keeps its player (and what it owns) alive until it has run.
    Tavrel::Global::Instance()->registerScheduleOnce(
        seconds, BattleCallback{this, [self = shared_from_this(), then = std::forward<F>(then)]() mutable { then(); }});
}

// ---- results

RoundStepEffectResultPlayer::RoundStepEffectResultPlayer(int id, int32_t source_id, int32_t skill_id,
                                                         bool is_buff_effect, ProtoMessage::MsgStepEffectResult* result,
                                                         IBattlePlayControl* target)
    : BattleNode(target),
      _result(result),
      _entity_id_attack(source_id),
      _skill_id(skill_id),
      _id(id),
      _is_buff_effect(is_buff_effect) {
    if (!target) return;
    // Counted while the tree is built, not when the hit is shown, so constructing a second player
    // for the same result would count its damage twice. The follow-up results are credited to the
    // same source.
    target->SetStatistical(source_id, result->entity_idx(), result->damage());
    for (const auto& after : result->after_results())
        target->SetStatistical(source_id, after.entity_idx(), after.damage());
}

// Runs in stages: delay, onEnter, bundle animation, onBundleTrigger, hit animation, onHitTrigger,
// attribute change, onExit. With an empty finish the result still plays, but nobody is told when
// it ends.
void RoundStepEffectResultPlayer::play(BattleCallback finish) {
    _finish_call_back = std::move(finish);
    after(_result->clientplaydelay(), [this] { onEnter(); });
}

void RoundStepEffectResultPlayer::onEnter() {
    IEntityBattleUI* victim = widget(_result->entity_idx());
    if (victim && _result->is_dead()) victim->entity_ids.insert(_result->entity_id_active());
    if (!victim) {
        // Nothing draws this fighter: the result cannot be shown, so it ends here.
        onExit();
        return;
    }
    // Paired with onExitBeAttacked in onExit. A victim that has no widget gets neither call.
    victim->onEnterBeAttacked();
    IEntityBattleUI* actor = widget(_entity_id_attack);
    auto row = SkillEffectConfig::Get(_result->effect_id());
    // Without a table row there are no trigger times, and without an actor nothing can perform the
    // animation. The stage is skipped by calling the next one directly, so the hit still lands and
    // the chain goes on.
    if (!row || !actor) {
        onBundleTrigger();
        return;
    }
    actor->playEffectBundleAnim(_id, row->bundle_trigger_time, _result->effect_id(), victim, target(),
                                call([this] { onBundleTrigger(); }));
}

void RoundStepEffectResultPlayer::onBundleTrigger() {
    IEntityBattleUI* victim = widget(_result->entity_idx());
    IEntityBattleUI* actor = widget(_entity_id_attack);
    auto row = SkillEffectConfig::Get(_result->effect_id());
    if (!row || !actor || !victim) {
        onHitTrigger();
        return;
    }
    actor->playEffectResultAnim(_id, row->hit_trigger_time, _result->effect_id(), victim, target(),
                                call([this] { onHitTrigger(); }));
}

void RoundStepEffectResultPlayer::onHitTrigger() {
    auto* control = target();
    IEntityBattleUI* victim = widget(_result->entity_idx());
    if (!control || !victim) {
        onExit();
        return;
    }
    applyBuffUpdates(control, _result->entity_idx(), _result->target_buffs());
    // An attribute change that ends at once must not end the step before this hit's log line and shake.
    _in_hit = true;
    // This callback alone decides when the result ends. If it arrives while _in_hit is set, it
    // only marks the exit as pending and the last line of this method carries it out; if it
    // arrives later, it exits directly.
    victim->playAttrChangeAnim(*_result, call([this] {
        if (_in_hit) {
            _exit_pending = true;
        } else {
            onExit();
        }
    }),
                               true);
    // Follow-up results are started with an empty callback, so the exit does not wait for their
    // animations.
    for (const auto& after : _result->after_results()) {
        if (IEntityBattleUI* other = widget(after.entity_idx())) other->playAttrChangeAnim(after, {}, true);
    }
    writeLog(widget(_entity_id_attack), victim);
    shake(victim);
    _in_hit = false;
    if (_exit_pending) onExit();
}

// At most one of the two effects is played. A screen shake needs an enemy victim; if the row asks
// for one but the victim is a teammate, the target shake is tried instead, and that is left out
// when a fighter hits itself. Results of triggered buffs shake nothing.
void RoundStepEffectResultPlayer::shake(IEntityBattleUI* victim) {
    auto row = SkillEffectConfig::Get(_result->effect_id());
    auto* control = target();
    if (!row || _is_buff_effect || !control) return;
    if (row->shake_screen && victim->isEnemy()) {
        if (auto* field = control->getPSME()) field->shake();
    } else if (row->shake_target && _result->entity_idx() != _entity_id_attack) {
        victim->playBeAttackedAnim();
    }
}

void RoundStepEffectResultPlayer::onExit() {
    // Makes the exit happen once, so the parent, which counts finished results, cannot count this
    // one twice.
    if (_exited) return;
    _exited = true;
    if (IEntityBattleUI* victim = widget(_result->entity_idx())) victim->onExitBeAttacked();
    auto finish = std::move(_finish_call_back);
    finish();
}

std::string RoundStepEffectResultPlayer::getNameWithColor(IEntityBattleUI* entity) {
    if (!entity || !entity->getEntityInfo()) return {};
    std::string name = BattleText::format(NAME_TPL, {Lang::get(entity->getEntityInfo()->getName())});
    return BattleText::colored(entity->isEnemy() ? kEnemyNameColor : kTeammateNameColor, name);
}

// Fills the placeholders of a text template chosen by damage type, from the effect's own row or,
// when there is none, from the common texts. No skill row or an empty template means no line. A
// missing actor widget gives an empty name rather than dropping the line.
void RoundStepEffectResultPlayer::writeLog(IEntityBattleUI* actor, IEntityBattleUI* victim) {
    auto* control = target();
    IBattleReport* log = control ? control->getBattleReport() : nullptr;
    if (!log) return;
    auto skill = SkillConfig::Get(_skill_id);
    if (!skill) return;
    auto row = SkillEffectConfig::Get(_result->effect_id());
    std::string text = row ? row->getEffectContent(_result->damage_type())
                           : SkillEffectConfig::getCommonEffectContent(_result->damage_type());
    if (text.empty()) return;
    // The sign is dropped for display, so -120 is logged as 120. Widening to 64 bits first matters
    // for the lowest 32-bit value, whose magnitude does not fit in 32 bits.
    const int64_t magnitude = std::llabs(static_cast<int64_t>(_result->damage()));
    text = BattleText::replaceAll(text, MASTER_NAME, getNameWithColor(actor));
    text = BattleText::replaceAll(text, TARGET_NAME, getNameWithColor(victim));
    text = BattleText::replaceAll(text, SKILL_NAME, BattleText::format(NAME_TPL, {skill->name()}));
    text = BattleText::replaceAll(text, DAMAGE, BattleText::colored(kDamageColor, std::to_string(magnitude)));
    auto line = [&](const std::string& body) {
        log->append(BattleText::format("<b><color=#999999>[{0}].</color></b>{1}",
                                       {std::to_string(control->getCurrentRound()), body}));
    };
    if (_result->damage_type() != static_cast<int32_t>(ServerShared::BattleDamageType::DEBUFF_RESIST)) {
        line(text);
        return;
    }
    // A resisted debuff gets one line for each buff entry whose round_left is exactly 0, with the
    // buff's name filled in. With two such entries the same text is logged twice under different
    // names; with none, nothing is logged.
    for (const auto& buff : _result->target_buffs()) {
        if (buff.round_left() != 0) continue;
        auto buff_row = SkillBuffConfig::Get(buff.buff_id());
        if (!buff_row) continue;
        line(BattleText::replaceAll(text, BUFF_NAME, buff_row->name()));
    }
}

// ---- skill effects

RoundStepEffectPlayer::RoundStepEffectPlayer(int32_t attack_id, int32_t skill_id,
                                             ProtoMessage::MsgBattleRoundStepEffect* effect, IBattlePlayControl* target)
    : BattleNode(target), _effect(effect), _entity_id_attack(attack_id), _skill_id(skill_id) {}

void RoundStepEffectPlayer::build() {
    int id = 0;
    // The result players keep raw pointers to these elements, so the report's repeated fields must
    // not be changed once the tree is built. Passing on _keep makes each child hold the report as
    // well.
    for (auto& result : *_effect->mutable_results()) {
        _effect_results.push_back(std::make_shared<RoundStepEffectResultPlayer>(id++, _entity_id_attack, _skill_id,
                                                                                false, &result, target()));
        _effect_results.back()->keep(_keep);
    }
}

// The time from the start of this effect to the start of the next one in the step, not the length
// of this effect. RoundStepPlayer::onSkillTrigger adds these up.
float RoundStepEffectPlayer::accumulatedDelay() const {
    auto row = SkillEffectConfig::Get(_effect->effect_id());
    return row ? row->accumulational_effect_play_delay : 0.0f;
}

void RoundStepEffectPlayer::play(BattleCallback finish) {
    _finish_count = 0;
    _finish_call_back = std::move(finish);
    // The finish count is only tested when a result ends, so an effect without results has to exit
    // here or the step would wait forever. Its master buffs are still applied on the way out.
    if (_effect_results.empty()) {
        onExit();
        return;
    }
    auto row = SkillEffectConfig::Get(_effect->effect_id());
    if (!row) {
        onPlay();
        return;
    }
    after(row->effect_play_delay, [this] { onPlay(); });
}

void RoundStepEffectPlayer::onPlay() {
    if (_stop) return;
    auto skill = SkillConfig::Get(_skill_id);
    const float spacing = skill ? skill->multi_target_spacing_time : 0.0f;
    // A copy: a result that finishes at once may end the effect while the loop still runs.
    auto results = _effect_results;
    // Starts are staggered by position: with a spacing of 0.2, three results start at 0, 0.2 and
    // 0.4 seconds. The first one, and all of them when the spacing is 0, start directly in this
    // loop.
    for (std::size_t i = 0; i < results.size(); ++i) {
        auto start = [this, result = results[i]] {
            if (_stop) return;
            result->play(call([this] { onResultFinish(); }));
        };
        if (spacing != 0 && i > 0) {
            after(spacing * static_cast<float>(i), start);
        } else {
            start();
        }
    }
}

void RoundStepEffectPlayer::onResultFinish() {
    if (_stop) return;
    // Results may overlap and end in any order, so they are counted rather than tracked. Testing
    // for equality lets the effect exit on the last one only.
    if (++_finish_count == static_cast<int>(_effect_results.size())) onExit();
}

void RoundStepEffectPlayer::onExit() {
    // Buff changes on the attacker come last, after all results have reported back and before the
    // step hears that this effect is done.
    applyBuffUpdates(target(), _entity_id_attack, _effect->master_buffs());
    auto finish = std::move(_finish_call_back);
    finish();
}

// ---- triggered buffs

RoundStepBuffEffectPlayer::RoundStepBuffEffectPlayer(int id, int32_t attack_id,
                                                     ProtoMessage::MsgBattleRoundStepEffect_Buff* buff_effect,
                                                     IBattlePlayControl* target)
    : BattleNode(target), _buff_effect(buff_effect), _entity_id_attack(attack_id), _id(id) {}

void RoundStepBuffEffectPlayer::build() {
    if (!_buff_effect->has_effect()) return;
    int id = 0;
    for (auto& result : *_buff_effect->mutable_effect()->mutable_results()) {
        // The source of these results is the buff's master, not the fighter whose step this is, so
        // damage and log names go to the master. Skill id 0 is passed because no skill caused
        // them, and the true flag turns off shaking.
        _buff_effect_result_players.push_back(
            std::make_shared<RoundStepEffectResultPlayer>(id++, _buff_effect->master_id(), 0, true, &result, target()));
        _buff_effect_result_players.back()->keep(_keep);
    }
}

void RoundStepBuffEffectPlayer::play(BattleCallback finish) {
    _finish_call_back = std::move(finish);
    IEntityBattleUI* actor = widget(_entity_id_attack);
    if (!actor) {
        onTrigger();
        return;
    }
    // The fighter whose step this is acts as both performer and target of the trigger animation.
    // Without its widget the animation is skipped and the results start at once.
    actor->playBuffTriggerAnim(_buff_effect->buff_id(), actor, target(), call([this] { onTrigger(); }));
}

void RoundStepBuffEffectPlayer::onTrigger() {
    if (_triggered) return;
    _triggered = true;
    // The results are started without a callback, so the buff reports its end without waiting for
    // them and the next buff may begin while they are still playing.
    for (auto& result : _buff_effect_result_players) result->play();
    if (_stop) return;
    if (_buff_effect->has_effect())
        applyBuffUpdates(target(), _entity_id_attack, _buff_effect->effect().master_buffs());
    auto finish = std::move(_finish_call_back);
    finish();
}

// ---- steps

RoundStepPlayer::RoundStepPlayer(int id, ProtoMessage::MsgBattleRoundStep* step, IBattlePlayControl* target)
    : BattleNode(target),
      _step(step),
      _id(id),
      _step_global_idx(target ? target->logEntityAttackStep(step->entity_id_attack()) : 0) {}

// Creates the triggered buffs and skill effects up front, in report order. Each player gets _keep
// before its own build, because build hands that pointer on to the players below it.
void RoundStepPlayer::build() {
    int id = 0;
    for (auto& buff : *_step->mutable_buff_effects()) {
        auto player = std::make_shared<RoundStepBuffEffectPlayer>(id++, _step->entity_id_attack(), &buff, target());
        player->keep(_keep);
        player->build();
        _buff_effect_vec.push_back(std::move(player));
    }
    for (auto& effect : *_step->mutable_skill_effects()) {
        auto player =
            std::make_shared<RoundStepEffectPlayer>(_step->entity_id_attack(), _step->skill_id(), &effect, target());
        player->keep(_keep);
        player->build();
        _skill_effect_vec.push_back(std::move(player));
    }
}

void RoundStepPlayer::play(BattleCallback finish) {
    _finished_skill_effect_count = 0;
    _cur_buff_effect_idx = 0;
    _step_finish_call_back = std::move(finish);
    auto* control = target();
    // The finish callback is not called when the controller is gone, so the whole replay stops
    // here instead of running on without a display.
    if (!control) return;
    IEntityBattleUI* actor = widget(_step->entity_id_attack());
    if (actor) actor->onEnterStep();
    // Every widget hears about the step, not just the actor's. The actor passed along is null when
    // the acting fighter has no widget.
    for (IEntityBattleUI* each : control->getAllEntities()) each->onGlobalEnterStep(_step_global_idx, actor, control);
    playNextBuffEffect();
}

void RoundStepPlayer::stop() {
    _stop = true;
    if (_finished_skill_effect_count < static_cast<int>(_skill_effect_vec.size()))
        _skill_effect_vec[_finished_skill_effect_count]->stop();
    if (_cur_buff_effect_idx < static_cast<int>(_buff_effect_vec.size()))
        _buff_effect_vec[_cur_buff_effect_idx]->stop();
}

void RoundStepPlayer::playNextBuffEffect() {
    if (_stop) return;
    if (_cur_buff_effect_idx < static_cast<int>(_buff_effect_vec.size())) {
        // The index moves on before play, because a buff without an actor widget finishes inside
        // that call and re-enters this method, which must then see the next buff.
        auto player = _buff_effect_vec[_cur_buff_effect_idx++];
        player->play(call([this] { playNextBuffEffect(); }));
        return;
    }
    // Reached once the triggered buffs are done. Round counters and recovery are handled before
    // the skill, and playSkill comes last because it may end the step immediately.
    updateBuffRounds();
    playRecover();
    playSkill();
}

// Each listed buff loses one instance whatever its round_left says, and then the remaining buffs
// count down together. Doing the removals first keeps the removed instances out of the countdown.
void RoundStepPlayer::updateBuffRounds() {
    IEntityBattleUI* actor = widget(_step->entity_id_attack());
    if (!actor || !actor->getBuffProxy()) return;
    for (const auto& update : _step->buff_updates()) actor->getBuffProxy()->RemoveOneBuff(update.buff_id(), false);
    actor->getBuffProxy()->reduceAllBuffRound();
}

void RoundStepPlayer::playRecover() {
    IEntityBattleUI* actor = widget(_step->entity_id_attack());
    if (!actor) return;
    const auto treat = static_cast<int32_t>(ServerShared::BattleDamageType::TREAT);
    for (const auto& result : _step->recover()) actor->playAttrChangeAnim(result, {}, result.damage_type() == treat);
}

void RoundStepPlayer::playSkill() {
    // Skill id 0 marks a step without a cast: it ends after buffs and recovery, and skill effects
    // are not played.
    if (_step->skill_id() == 0) {
        onExit();
        return;
    }
    IEntityBattleUI* actor = widget(_step->entity_id_attack());
    if (!actor) {
        // Nobody to cast: the skill's effects still land on their targets.
        onSkillTrigger();
        return;
    }
    // The costs are shown without a callback, so the name popup does not wait for them.
    for (const auto& result : _step->skill_cost()) actor->playAttrChangeAnim(result, {}, true);
    auto row = SkillConfig::Get(_step->skill_id());
    if (!row) {
        onPopupDone();
        return;
    }
    showSkillNamePopup(*row, actor, call([this] { onPopupDone(); }), target());
}

void RoundStepPlayer::onPopupDone() {
    if (_stop) return;
    IEntityBattleUI* actor = widget(_step->entity_id_attack());
    if (!actor) {
        onSkillTrigger();
        return;
    }
    // The second callback receives the animation's trigger time, which onShapeShiftTime uses to
    // schedule the field shift ahead of the trigger.
    actor->playSkillPrepareAnim(
        _step->skill_id(), target(), call([this] { onPrepareTrigger(); }),
        BattleTimeCallback{this, [this](float trigger, float life) { onShapeShiftTime(trigger, life); }});
}

// The field moves only for casters that are not enemies and whose skill row asks for it. The same
// test guards the shift and the shift back, which keeps the two matched on this condition.
bool RoundStepPlayer::shiftsField(IEntityBattleUI* actor) const {
    if (!actor || actor->isEnemy()) return false;
    auto row = SkillConfig::Get(_step->skill_id());
    return row && row->adjust_target_position;
}

void RoundStepPlayer::onShapeShiftTime(float trigger_delay, float) {
    if (!shiftsField(widget(_step->entity_id_attack()))) return;
    if (trigger_delay <= kShiftLead) {
        engine::log::error("抬手触发时间太短，不能触发位置变化！TriggerTime必须大于 0.2f");
        return;
    }
    // With a trigger delay of 0.7 seconds the shift starts after 0.5. At 0.2 or less there is no
    // lead time left, so the branch above logs an error and skips the shift.
    after(trigger_delay - kShiftLead, [this] {
        auto* control = target();
        if (auto* field = control ? control->getPSME() : nullptr) field->shapeshift();
    });
}

void RoundStepPlayer::onPrepareTrigger() {
    IEntityBattleUI* actor = widget(_step->entity_id_attack());
    if (!actor) {
        onSkillTrigger();
        return;
    }
    actor->playSkillAnim(_step->skill_id(), target(), call([this] { onSkillTrigger(); }));
}

void RoundStepPlayer::onSkillTrigger() {
    if (_stop) return;
    if (_skill_effect_vec.empty()) {
        // onEffectFinish adds one before comparing, so starting at -1 leaves the count at 0, equal
        // to the size of the empty list, and the step goes on to its exit.
        _finished_skill_effect_count = -1;
        onEffectFinish();
        return;
    }
    // Start times add up: with accumulated delays of 0.3, 0.5 and 0.4, the effects start at 0, 0.3
    // and 0.8 seconds. The last delay has no influence. Effects can overlap, since none waits for
    // the one before to finish.
    float at = 0;
    for (auto& effect : _skill_effect_vec) {
        after(at, [this, effect] {
            if (_stop) return;
            effect->play(call([this] { onEffectFinish(); }));
        });
        at += effect->accumulatedDelay();
    }
}

void RoundStepPlayer::onEffectFinish() {
    // Only the last effect gets past this line: with three effects the calls that bring the count
    // to 1 and 2 return, and the third goes on.
    if (++_finished_skill_effect_count < static_cast<int>(_skill_effect_vec.size())) return;
    auto* control = target();
    IEntityBattleUI* actor = widget(_step->entity_id_attack());
    IPSM_Extension* field = control ? control->getPSME() : nullptr;
    if (!shiftsField(actor) || !field) {
        onExit();
        return;
    }
    after(kShiftBackWait, [this] {
        if (_stop) return;
        auto* control = target();
        IPSM_Extension* field = control ? control->getPSME() : nullptr;
        if (!field) {
            onExit();
            return;
        }
        // The step ends when the field reports that it is back in place, so the next step does not
        // start during the movement.
        field->unshapeshift(call([this] { onExit(); }));
    });
}

void RoundStepPlayer::onExit() {
    if (_exited) return;
    _exited = true;
    if (IEntityBattleUI* actor = widget(_step->entity_id_attack())) actor->onExitStep();
    auto finish = std::move(_step_finish_call_back);
    finish();
}

// ---- rounds

BattleRoundPlayer::BattleRoundPlayer(int id, ProtoMessage::MsgBattleRound* round, IBattlePlayControl* target)
    : BattleNode(target), _round(round), _id(id) {}

void BattleRoundPlayer::build() {
    int id = 0;
    for (auto& step : *_round->mutable_steps()) {
        auto player = std::make_shared<RoundStepPlayer>(id++, &step, target());
        player->keep(_keep);
        player->build();
        _step_vec.push_back(std::move(player));
    }
}

void BattleRoundPlayer::play(BattleCallback finish) {
    _round_finish_call_back = std::move(finish);
    // Leaves before onEnter, so an empty round shows no round text and writes no log line. It also
    // means onPlay can rely on at least one step being there.
    if (_step_vec.empty()) {
        _onExit();
        return;
    }
    onEnter();
}

void BattleRoundPlayer::stop() {
    _stop = true;
    if (_cur_step_idx < static_cast<int>(_step_vec.size())) _step_vec[_cur_step_idx]->stop();
}

void BattleRoundPlayer::onEnter() {
    auto* control = target();
    if (!control) return;
    const std::string count = std::to_string(_id + 1);
    if (auto* log = control->getBattleReport())
        log->append(BattleText::replaceAll(Lang::get("BATTLE_REPORT_ROUND_BEGIN"), "{count}", count));
    // Round ids start at 0 and are shown from 1. The first step waits until the controller calls
    // back after showing the round text.
    control->setRoundText(_id + 1, call([this] { onPlay(); }));
}

void BattleRoundPlayer::onPlay() {
    if (_stop) return;
    // The index is in range here: play turns away empty rounds, and onStepFinish leaves the round
    // before the index reaches the end.
    _step_vec[_cur_step_idx]->play(call([this] { onStepFinish(); }));
}

void BattleRoundPlayer::onStepFinish() {
    if (_stop) return;
    if (++_cur_step_idx >= static_cast<int>(_step_vec.size())) {
        _onExit();
        return;
    }
    after(kStepPause, [this] { onPlay(); });
}

void BattleRoundPlayer::_onExit() {
    auto finish = std::move(_round_finish_call_back);
    finish();
}

// ---- the battle

std::shared_ptr<BattlePlayer> BattlePlayer::create(std::shared_ptr<ProtoMessage::MsgLobbyBattleReport> report,
                                                   IBattlePlayControl* target) {
    auto player = std::make_shared<BattlePlayer>(report.get(), target);
    // Must come before build, which copies _keep into every child. Building is separate from the
    // constructor, so the player is already owned by a shared_ptr when the tree is made.
    player->keep(report);
    player->build();
    return player;
}

BattlePlayer::BattlePlayer(ProtoMessage::MsgLobbyBattleReport* report, IBattlePlayControl* target)
    : BattleNode(target), _battle_report(report) {}

void BattlePlayer::build() {
    if (!_battle_report) return;
    int id = 0;
    for (auto& round : *_battle_report->mutable_report()->mutable_rounds()) {
        auto player = std::make_shared<BattleRoundPlayer>(id++, &round, target());
        player->keep(_keep);
        player->build();
        _round_vec.push_back(std::move(player));
    }
}

// The opening belongs to the controller, which calls back into onEnter when it is done. After that
// come the enemy log lines, a short wait and the first round.
void BattlePlayer::play() {
    auto* control = target();
    if (!control || !_battle_report) return;
    control->onBattleStart(_battle_report, call([this] { onEnter(); }));
}

void BattlePlayer::onEnter() {
    if (_stop) return;
    auto* control = target();
    if (!control) return;
    if (auto* log = control->getBattleReport()) {
        for (auto& entity : *_battle_report->mutable_entity_defend()) {
            auto info = EntityInfoFactory::createEntityInfo(&entity, _keep);
            if (!info) continue;
            const bool hidden = info->getLevel() < kHiddenHpLevel;
            std::string line = Lang::get("BATTLE_REPORT_ENEMY_APPEAR");
            line = BattleText::replaceAll(line, "{level}", info->getLevelString());
            line = BattleText::replaceAll(line, "{name}", info->getName());
            line = BattleText::replaceAll(
                line, "{hp}",
                hidden
                    ? "???"
                    : std::to_string(info->getFightAttr(static_cast<int32_t>(ServerShared::AttributeFight::MAX_HP))));
            log->append(line);
        }
    }
    auto self = shared_from_this();
    // The callback holds this player and is stored in it, so the two keep each other alive until
    // the callback runs or stop clears the member. It is stored because stop needs the same object
    // to unregister it.
    _play_point = BattleCallback{this, [self, this] {
                                     _play_point = {};
                                     onPlay();
                                 }};
    Tavrel::Scheduler::getInstance().RegisterPoint(_play_point, kFirstRoundRealSeconds);
}

void BattlePlayer::onPlay() {
    if (_stop || !target()) return;
    enterRound();
}

void BattlePlayer::enterRound() {
    // This also covers a battle with no rounds, since 0 is already at the end. Empty rounds finish
    // inside play, so several in a row are passed through nested calls rather than over time.
    if (_cur_round_idx >= static_cast<int>(_round_vec.size())) {
        _onExit();
        return;
    }
    _round_vec[_cur_round_idx]->play(call([this] { onBattleRoundFinish(); }));
}

void BattlePlayer::onBattleRoundFinish() {
    if (_stop) return;
    ++_cur_round_idx;
    enterRound();
}

void BattlePlayer::_onExit() {
    auto* control = target();
    if (!control) return;
    if (auto* log = control->getBattleReport()) {
        log->append(
            Lang::get(_battle_report->report().is_attack_win() ? "BATTLE_REPORT_VICTORY" : "BATTLE_REPORT_DEFEAT"));
    }
    // The stop mark is tested again after the wait, so a battle stopped during this last half
    // second does not report its end to the controller.
    after(kBattleEndWait, [this] {
        if (_stop) return;
        if (auto* control = target()) control->onBattleEnd();
    });
}

void BattlePlayer::stop() {
    if (_play_point) {
        // Unregistering needs the stored callback, so it has to happen before the member is
        // cleared.
        Tavrel::Scheduler::getInstance().UnregisterPoint(_play_point);
        _play_point = {};
    }
    _stop = true;
    if (_cur_round_idx < static_cast<int>(_round_vec.size())) _round_vec[_cur_round_idx]->stop();
}

// Walks the report and loads the templates synchronously, so the effects need no loading once
// playback has begun. A step whose skill has no table row is skipped together with its effects.
void BattlePlayer::prepareObjectTemplate(const ProtoMessage::MsgLobbyBattleReport* report) {
    if (!report) return;
    auto load = [](const std::string& name) {
        if (name.empty()) return;
        Tavrel::AssetManager::Instance().LoadSync(Tavrel::PathUtils::getEffectTplPath(name),
                                                  Tavrel::AssetManager::kNoOwner);
    };
    for (const auto& round : report->report().rounds()) {
        for (const auto& step : round.steps()) {
            auto skill = SkillConfig::Get(step.skill_id());
            if (!skill) continue;
            load(skill->prepare_anim);
            load(skill->skill_anim);
            for (const auto& effect : step.skill_effects()) {
                int32_t id = effect.effect_id();
                // An effect without an id of its own borrows that of its first result: id 0 with a
                // first result of effect 7 loads row 7. The check for empty results keeps
                // results(0) from reading past the end.
                if (id == 0) id = effect.results().empty() ? 0 : effect.results(0).effect_id();
                auto row = SkillEffectConfig::Get(id);
                if (!row) continue;
                for (const auto& name : row->bundle_anim) load(name);
                for (const auto& name : row->hit_anim) load(name);
            }
        }
    }
}
