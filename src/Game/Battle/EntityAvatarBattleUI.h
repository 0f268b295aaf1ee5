#pragma once
// The portrait widget of one fighter: avatar, job icon, name, HP and MP rings, buff icons and floating numbers.
// A normal attack is a short dash of the portrait, a hit shakes the widget, a death shows the death mask. The
// effect-driven animations are the shared ones of EntityBattleUIControl. The hero and monster widgets build on
// it; EnemyEntityAvatarBattleUI is the top side's, striking downwards and popping in at battle start.
//
// Add it to the node of an EntityUITpl layout. A hit during a running shake keeps the rest position taken by the
// first shake, so a multi-hit skill leaves the widget where it stood.

#include <memory>
#include <string>
#include <vector>

#include "EntityUITplGen.h"
#include "Game/Battle/BattleInterfaces.h"
#include "Game/Battle/EntityBattleUIControl.h"

class EntityAvatarBattleUI : public UICodeGenerate::EntityUITplGen, public IEntityBattleUI {
  public:
    static constexpr const char* kJobIcon = "Assets/Textures/UIResources/Common/~pictures/Icon/Job/img_job";
    static constexpr float kShakeTime = 0.5f;
    static constexpr float kShakeStrength = 20;
    static constexpr int kShakeVibrato = 20;

    EntityAvatarBattleUI();

    // Run at every battle end when set; the monster controls set it to the widget's own reset.
    engine::Callback<void()> on_battle_end;

    void show(std::shared_ptr<IEntityInfo> info, bool is_enemy) override;
    void hide() override;
    engine::Node* transform() override { return node(); }
    engine::Node* skillEffectCenterTranform() override { return node(); }
    EffectDirection dir() const override { return _dir; }
    std::shared_ptr<IEntityInfo> getEntityInfo() override { return _entity_info; }
    ProtoMessage::MsgBattleEntityInfo* getMsgEntityInfo() override { return _msg_info; }
    EntityBuffProxy* getBuffProxy() override { return &_control->buff_proxy; }
    bool isEnemy() const override { return _is_enemy; }
    bool isDead() const override { return _is_dead; }
    void onTop() override;
    void onLeaveTop() override;
    void onBattleStart() override;
    void onBattleEnd() override;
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
    // Fighter widgets cannot run.
    void playRun() override;
    const engine::Object* lifeObject() const override { return this; }
    // Binds the children and wires the bars now, also under an inactive group (later calls do nothing more).
    void createOnScreen() { OnAwake(); }

    void reset();
    void playHUDText(int value, bool big);
    EntityBattleUIControl& control() { return *_control; }
    // The moving portrait content; null before the widget is created on screen.
    engine::Node* content() const { return c_main_content ? c_main_content->node() : nullptr; }
    bool deathMaskShown() const;

  protected:
    void OnAwake() override;
    void _setInfo(std::shared_ptr<IEntityInfo> info);
    void setDir(EffectDirection dir) { _dir = dir; }

    std::unique_ptr<EntityBattleUIControl> _control;
    bool _initialized = false;
    bool _is_enemy = false;
    std::shared_ptr<IEntityInfo> _entity_info;
    ProtoMessage::MsgBattleEntityInfo* _msg_info = nullptr;
    bool _is_dead = false;

  private:
    EffectDirection _dir = EffectDirection::FromBottomToTop;
    // Hit shakes: the rest position of the first running one, and who waits for the last to end.
    bool _shaking = false;
    int _shake_generation = 0;
    glm::vec2 _rest{0, 0};
    std::vector<BattleCallback> _shake_finishes;
};

class EnemyEntityAvatarBattleUI : public EntityAvatarBattleUI {
  public:
    static constexpr float kPopTime = 0.3f;
    EnemyEntityAvatarBattleUI() { setDir(EffectDirection::FromTopToBottom); }
    void onBattleStart() override;
    void onDead(BattleCallback anim_finish_call_back = {}) override;
};
