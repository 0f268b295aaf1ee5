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
#include "Game/Battle/EntityBattleUIBase.h"
#include "Game/Battle/SpineHero.h"
#include "engine/anim/Clip.h"

class EnemyBossBattleUI : public EntityBattleUIBase<UICodeGenerate::EntitySpineBattleUITplGen> {
  public:
    static constexpr float kLunge = 40;
    static constexpr float kLungeTime = 0.3f;
    static constexpr float kPoseDelay = 0.5f;
    static constexpr float kPoseTimeOut = 2.0f;
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kPopTime = 0.3f;

    EnemyBossBattleUI() { setDir(EffectDirection::FromTopToBottom); }

    void show(std::shared_ptr<IEntityInfo> info, bool is_enemy) override;
    void hide() override;
    engine::Node* skillEffectCenterTranform() override { return container(); }
    void onLeaveTop() override;
    void onBattleStart() override;
    void onBattleEnd() override { entity_ids.clear(); }
    void onDead(BattleCallback anim_finish_call_back = {}) override;
    void playBeAttackedAnim(BattleCallback finish_call_back = {}) override;
    void playNormalAttackAnim(BattleCallback trigger_next_step) override;
    void playSkillPrepareAnim(int skill_id, IBattlePlayControl* battle, BattleCallback trigger_next_step,
                              BattleTimeCallback time_info) override;
    // Binds the children and wires the bars now, also under an inactive group (later calls do nothing more).
    void createOnScreen() { OnAwake(); }

    SpineHero* figure() const { return _spine.get(); }

  protected:
    void OnAwake() override;

  private:
    engine::Node* container() const { return c_transform_spine ? c_transform_spine->node() : nullptr; }
    void setInfo(std::shared_ptr<IEntityInfo> info);

    engine::Ref<SpineHero> _spine;
    engine::Ref<engine::ClipPlayer> _be_attack_anim;
};
