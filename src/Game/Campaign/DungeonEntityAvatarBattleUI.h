#pragma once
// A hero of the campaign's waves: a small portrait in its quality frame, with no bars, names or numbers. It
// shakes when hit and plays the shared skill effects like every battle widget; hit-point changes are kept on
// the fighter but not drawn. It has no attack motion, so a step without a prepare effect goes on at once.
//
// Add it to an instance of the DungeonEntityUITpl layout. The quality frame comes from the player's own hero of
// the same config id (frame 1 when the player has none).

#include <memory>
#include <vector>

#include "DungeonEntityUITplGen.h"
#include "Game/Battle/BattleInterfaces.h"
#include "Game/Battle/EntityBattleUIControl.h"

class DungeonEntityAvatarBattleUI : public UICodeGenerate::DungeonEntityUITplGen, public IEntityBattleUI {
  public:
    static constexpr int kQualityFrames = 8;
    static constexpr const char* kFrameFolder =
        "Assets/Textures/UIResources/Common/~pictures/Icon/Quality/img_hero_frame_";
    static constexpr float kShakeTime = 0.5f;
    static constexpr float kShakeStrength = 20.0f;
    static constexpr int kShakeVibrato = 20;

    // Run at the end of every battle; the play control sets it to the widget's own reset.
    engine::Callback<void()> on_battle_end;

    void OnAwake() override;
    void show(std::shared_ptr<IEntityInfo> info, bool is_enemy) override;
    void hide() override;
    void reset();
    // Shows frame q (from 1) and hides the others; a level outside 1 to 8 hides all.
    void _SetQualityLevel(int quality_level);
    // The quality level the frame shows for a hero config id.
    static int qualityLevelOf(int32_t config_id);

    engine::Node* transform() override { return node(); }
    engine::Node* skillEffectCenterTranform() override;
    EffectDirection dir() const override { return _dir; }
    std::shared_ptr<IEntityInfo> getEntityInfo() override { return _entity_info; }
    ProtoMessage::MsgBattleEntityInfo* getMsgEntityInfo() override { return _msg_info; }
    EntityBuffProxy* getBuffProxy() override { return &_control.buff_proxy; }
    bool isEnemy() const override { return _is_enemy; }
    bool isDead() const override { return _is_dead; }
    void onTop() override { _control.attr_control.onTop(); }
    void onLeaveTop() override { _control.attr_control.onLeaveTop(); }
    void onBattleStart() override { reset(); }
    void onBattleEnd() override;
    void onDead(BattleCallback anim_finish_call_back = {}) override;
    void onEnterStep() override {}
    void onExitStep() override {}
    void onGlobalEnterStep(int, IEntityBattleUI*, IBattlePlayControl*) override {}
    void onEnterBeAttacked() override {}
    void onExitBeAttacked() override {}
    void playBeAttackedAnim(BattleCallback finish_call_back = {}) override;
    // The avatar has no attack motion: the step goes on at once.
    void playNormalAttackAnim(BattleCallback trigger_next_step) override { trigger_next_step(); }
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
    void playRun() override {}
    const engine::Object* lifeObject() const override { return this; }

    int shownQualityLevel() const { return _quality_level; }

  private:
    void _setInfo(std::shared_ptr<IEntityInfo> info);

    // Owns the attribute control (no bars or texts here) and the buff proxy.
    EntityBattleUIControl _control{this};

    std::vector<engine::Ref<engine::Node>> _lst_img_quality_level;
    bool _is_enemy = false;
    EffectDirection _dir = EffectDirection::FromBottomToTop;
    std::shared_ptr<IEntityInfo> _entity_info;
    ProtoMessage::MsgBattleEntityInfo* _msg_info = nullptr;
    bool _is_dead = false;
    int _quality_level = 0;
    bool _shaking = false;
    int _shake_generation = 0;
    std::vector<BattleCallback> _shake_finishes;
    glm::vec2 _rest{0, 0};
};
