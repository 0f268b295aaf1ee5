#pragma once
// The portrait widget of one fighter: avatar, job icon, name, HP and MP rings, buff icons and floating numbers.
// A normal attack is a short dash of the portrait, a hit shakes the widget, a death shows the death mask. The
// effect-driven animations are the shared ones of EntityBattleUIControl. The hero and monster widgets build on
// it; EnemyEntityAvatarBattleUI is the top side's, striking downwards and popping in at battle start.
//
// Add it to the node of an EntityUITpl layout. A hit during a running shake keeps the rest position taken by the
// first shake, so a multi-hit skill leaves the widget where it stood.

#include <memory>

#include "EntityUITplGen.h"
#include "Game/Battle/BattleHitShake.h"
#include "Game/Battle/EntityBattleUIBase.h"

class EntityAvatarBattleUI : public EntityBattleUIBase<UICodeGenerate::EntityUITplGen> {
  public:
    static constexpr const char* kJobIcon = "Assets/Textures/UIResources/Common/~pictures/Icon/Job/img_job";

    // Run at every battle end when set; the monster controls set it to the widget's own reset.
    engine::Callback<void()> on_battle_end;

    void show(std::shared_ptr<IEntityInfo> info, bool is_enemy) override;
    void hide() override;
    engine::Node* skillEffectCenterTranform() override { return node(); }
    void onBattleStart() override;
    void onBattleEnd() override;
    void onDead(BattleCallback anim_finish_call_back = {}) override;
    void playBeAttackedAnim(BattleCallback finish_call_back = {}) override;
    void playNormalAttackAnim(BattleCallback trigger_next_step) override;
    // Binds the children and wires the bars now, also under an inactive group (later calls do nothing more).
    void createOnScreen() { OnAwake(); }

    void reset();
    void playHUDText(int value, bool big);
    // The moving portrait content; null before the widget is created on screen.
    engine::Node* content() const { return c_main_content ? c_main_content->node() : nullptr; }
    bool deathMaskShown() const;

  protected:
    void OnAwake() override;
    void _setInfo(std::shared_ptr<IEntityInfo> info);

  private:
    BattleHitShake _hit_shake;
};

class EnemyEntityAvatarBattleUI : public EntityAvatarBattleUI {
  public:
    static constexpr float kPopTime = 0.3f;
    EnemyEntityAvatarBattleUI() { setDir(EffectDirection::FromTopToBottom); }
    void onBattleStart() override;
    void onDead(BattleCallback anim_finish_call_back = {}) override;
};
