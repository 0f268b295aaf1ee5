#pragma once
// What every on-field widget shares whatever its template: the shared animation control, the state the contract
// reads (side, shown entity, death, direction), the effect operations handed to the control unchanged, and the
// step and hit hooks that do nothing. A widget derives from it over its generated binding and adds its own
// attack, hit, death and lifecycle behaviour.
//
//   class EnemyBossBattleUI : public EntityBattleUIBase<UICodeGenerate::EntitySpineBattleUITplGen> { ... };

#include <memory>
#include <stdexcept>

#include "Game/Battle/BattleInterfaces.h"
#include "Game/Battle/EntityBattleUIControl.h"

template <class Binding>
class EntityBattleUIBase : public Binding, public IEntityBattleUI {
  public:
    EntityBattleUIBase() : _control(std::make_unique<EntityBattleUIControl>(this)) {}

    engine::Node* transform() override { return this->node(); }
    EffectDirection dir() const override { return _dir; }
    std::shared_ptr<IEntityInfo> getEntityInfo() override { return _entity_info; }
    ProtoMessage::MsgBattleEntityInfo* getMsgEntityInfo() override { return _msg_info; }
    EntityBuffProxy* getBuffProxy() override { return &_control->buff_proxy; }
    bool isEnemy() const override { return _is_enemy; }
    bool isDead() const override { return _is_dead; }
    void onTop() override { _control->attr_control.onTop(); }
    void onLeaveTop() override { _control->attr_control.onLeaveTop(); }
    void onEnterStep() override {}
    void onExitStep() override {}
    void onGlobalEnterStep(int, IEntityBattleUI*, IBattlePlayControl*) override {}
    void onEnterBeAttacked() override {}
    void onExitBeAttacked() override {}
    void playSkillPrepareAnim(int skill_id, IBattlePlayControl* battle, BattleCallback trigger_next_step,
                              BattleTimeCallback time_info) override {
        _control->playSkillPrepareAnim(skill_id, battle, std::move(trigger_next_step), std::move(time_info));
    }
    void playSkillAnim(int skill_id, IBattlePlayControl* battle, BattleCallback trigger_next_step) override {
        _control->playSkillAnim(skill_id, battle, std::move(trigger_next_step));
    }
    void playEffectBundleAnim(int idx, float trigger_time, int effect_id, IEntityBattleUI* target,
                              IBattlePlayControl* battle, BattleCallback trigger_next_step) override {
        _control->playEffectBundleAnim(idx, trigger_time, effect_id, target, battle, std::move(trigger_next_step));
    }
    void playEffectResultAnim(int idx, float trigger_time, int effect_id, IEntityBattleUI* target,
                              IBattlePlayControl* battle, BattleCallback trigger_next_step,
                              BattleCallback anim_finish_call_back = {}) override {
        _control->playEffectResultAnim(idx, trigger_time, effect_id, target, battle, std::move(trigger_next_step),
                                       std::move(anim_finish_call_back));
    }
    void playBuffTriggerAnim(int buff_id, IEntityBattleUI* target, IBattlePlayControl* battle,
                             BattleCallback trigger_next_step, BattleCallback anim_finish_call_back = {}) override {
        _control->playBuffTriggerAnim(buff_id, target, battle, std::move(trigger_next_step),
                                      std::move(anim_finish_call_back));
    }
    void playAttrChangeAnim(const ProtoMessage::MsgStepEffectResult& result, BattleCallback anim_finish_call_back,
                            bool play_hud_text) override {
        _control->playAttrChangeAnim(result, std::move(anim_finish_call_back), play_hud_text);
    }
    // Fighter widgets cannot run; only the campaign's avatar does.
    void playRun() override { throw std::logic_error("playRun is not implemented for fighter widgets"); }
    const engine::Object* lifeObject() const override { return this; }

    EntityBattleUIControl& control() { return *_control; }

  protected:
    void setDir(EffectDirection dir) { _dir = dir; }
    // Remembers the shown entity and its wire record and hands it to the bars, which show its values at once.
    void bindEntity(std::shared_ptr<IEntityInfo> info) {
        _entity_info = std::move(info);
        _msg_info = _entity_info ? _entity_info->info() : nullptr;
        if (_entity_info) _control->attr_control.setInfo(_entity_info);
    }

    std::unique_ptr<EntityBattleUIControl> _control;
    bool _initialized = false;
    bool _is_enemy = false;
    bool _is_dead = false;
    std::shared_ptr<IEntityInfo> _entity_info;
    ProtoMessage::MsgBattleEntityInfo* _msg_info = nullptr;

  private:
    EffectDirection _dir = EffectDirection::FromBottomToTop;
};
