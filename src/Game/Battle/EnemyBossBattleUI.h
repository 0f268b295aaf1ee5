#pragma once
// The single enemy of a boss fight: a large figure of the boss at the top of the field with its name, level, a
// reversed HP bar with its text, buff icons and floating numbers. Effects start from and land on the figure.
// It lunges down for a normal attack, strikes a pose 0.5 s before every skill, plays its holder's shake clip
// when hit (the replay does not wait for it) and fades out over 0.5 s when it dies.
//
// Add it to the node of an EntitySpineBattleUITpl layout; the figure goes under the first child of
// "Transform_spine", which carries the clip "anim_avatar_shake".

#include <memory>

#include "EntitySpineBattleUITplGen.h"
#include "Game/Battle/BattleInterfaces.h"
#include "Game/Battle/EntityBattleUIControl.h"
#include "Game/Battle/SpineHero.h"
#include "engine/anim/Clip.h"

class EnemyBossBattleUI : public UICodeGenerate::EntitySpineBattleUITplGen, public IEntityBattleUI {
  public:
    static constexpr float kLunge = 40;
    static constexpr float kLungeTime = 0.3f;
    static constexpr float kPoseDelay = 0.5f;
    static constexpr float kPoseTimeOut = 2.0f;
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kPopTime = 0.3f;

    EnemyBossBattleUI();

    void show(std::shared_ptr<IEntityInfo> info, bool is_enemy) override;
    void hide() override;
    engine::Node* transform() override { return node(); }
    engine::Node* skillEffectCenterTranform() override { return container(); }
    EffectDirection dir() const override { return EffectDirection::FromTopToBottom; }
    std::shared_ptr<IEntityInfo> getEntityInfo() override { return _entity; }
    ProtoMessage::MsgBattleEntityInfo* getMsgEntityInfo() override { return _msg_info; }
    EntityBuffProxy* getBuffProxy() override { return &_control->buff_proxy; }
    bool isEnemy() const override { return _is_enemy; }
    bool isDead() const override { return _is_dead; }
    void onTop() override;
    void onLeaveTop() override;
    void onBattleStart() override;
    void onBattleEnd() override { entity_ids.clear(); }
    void onDead(BattleCallback anim_finish_call_back = {}) override;
    void onEnterStep() override {}
    void onExitStep() override {}
    void onGlobalEnterStep(int, IEntityBattleUI*, IBattlePlayControl*) override {}
    void onEnterBeAttacked() override {}
    void onExitBeAttacked() override {}
    void playBeAttackedAnim(BattleCallback finish_call_back = {}) override;
    void playNormalAttackAnim(BattleCallback trigger_next_step) override;
    void playSkillPrepareAnim(int skill_id, IBattlePlayControl* battle, BattleCallback trigger_next_step,
                              BattleTimeCallback time_info) override;
    void playSkillAnim(int skill_id, IBattlePlayControl* battle, BattleCallback trigger_next_step) override;
    void playEffectBundleAnim(int idx, float trigger_time, int effect_id, IEntityBattleUI* target,
                              IBattlePlayControl* battle, BattleCallback trigger_next_step) override;
    void playEffectResultAnim(int idx, float trigger_time, int effect_id, IEntityBattleUI* target,
                              IBattlePlayControl* battle, BattleCallback trigger_next_step,
                              BattleCallback anim_finish_call_back = {}) override;
    void playBuffTriggerAnim(int buff_id, IEntityBattleUI* target, IBattlePlayControl* battle,
                             BattleCallback trigger_next_step, BattleCallback anim_finish_call_back = {}) override;
    void playAttrChangeAnim(const ProtoMessage::MsgStepEffectResult& result, BattleCallback anim_finish_call_back,
                            bool play_hud_text) override;
    void playRun() override;
    const engine::Object* lifeObject() const override { return this; }
    // Binds the children and wires the bars now, also under an inactive group (later calls do nothing more).
    void createOnScreen() { OnAwake(); }

    SpineHero* figure() const { return _spine.get(); }
    EntityBattleUIControl& control() { return *_control; }

  protected:
    void OnAwake() override;

  private:
    engine::Node* container() const { return c_transform_spine ? c_transform_spine->node() : nullptr; }
    void setInfo(std::shared_ptr<IEntityInfo> info);

    engine::Ref<SpineHero> _spine;
    std::unique_ptr<EntityBattleUIControl> _control;
    bool _initialized = false;
    bool _is_enemy = false;
    std::shared_ptr<IEntityInfo> _entity;
    ProtoMessage::MsgBattleEntityInfo* _msg_info = nullptr;
    engine::Ref<engine::ClipPlayer> _be_attack_anim;
    bool _is_dead = false;
};
