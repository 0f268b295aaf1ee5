#pragma once
// The on-field widget of one fighter drawn as a portrait card: HP and MP bars, name and level, buff icons,
// floating numbers, attack dash, hit shake and death mask. Teammates stand at the bottom and strike upwards,
// enemies at the top and strike downwards. The effect-driven animations (prepare, cast, bundle, hit, buff
// trigger) are the shared ones: skill effect templates on the widget's anchor, with "sk_" sounds while the
// battle is on screen.
//
// Add it to an empty node (the slot); it builds its children when it wakes. A hit during a running shake keeps
// the rest position of the first shake, so a multi-hit skill leaves the card where it stood.

#include <memory>
#include <string>

#include "Game/Battle/BattleInterfaces.h"
#include "Game/Battle/EntityBuffProxy.h"
#include "engine/core/Component.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"

class EntityAvatarBattleUI : public engine::Cloneable<EntityAvatarBattleUI>,
                             public IEntityBattleUI,
                             public ISkillProgressUI {
  public:
    static constexpr float kCardWidth = 150;
    static constexpr float kCardHeight = 190;

    EntityAvatarBattleUI();
    EntityAvatarBattleUI(const EntityAvatarBattleUI& other);
    explicit EntityAvatarBattleUI(EffectDirection direction);

    void show(std::shared_ptr<IEntityInfo> info, bool is_enemy) override;
    void hide() override;
    engine::Node* transform() override { return node(); }
    engine::Node* skillEffectCenterTranform() override;
    EffectDirection dir() const override { return _dir; }
    std::shared_ptr<IEntityInfo> getEntityInfo() override { return _info; }
    ProtoMessage::MsgBattleEntityInfo* getMsgEntityInfo() override { return _info ? _info->info() : nullptr; }
    EntityBuffProxy* getBuffProxy() override { return &_buffs; }
    bool isEnemy() const override { return _is_enemy; }
    bool isDead() const override { return _dead; }
    void onTop() override {}
    void onLeaveTop() override {}
    void onBattleStart() override;
    void onBattleEnd() override;
    void onDead(BattleCallback anim_finish_call_back = {}) override;
    void onEnterStep() override;
    void onExitStep() override;
    void onGlobalEnterStep(int step_idx, IEntityBattleUI* attack_entity, IBattlePlayControl* battle) override;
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
    void playRun() override {}
    const engine::Object* lifeObject() const override { return this; }
    void setSkillProgress(float progress) override;

    // Parts, for the scenes and tests.
    engine::Node* content() const { return _content.get(); }
    float hpFill() const;
    int floatingTextCount() const;

  protected:
    void awake() override;

  private:
    void build();
    void refreshBars();
    void showFloatingText(const ProtoMessage::MsgStepEffectResult& result);
    void sound(const std::string& anim, IBattlePlayControl* battle);
    bool visible(IBattlePlayControl* battle) const;

    EffectDirection _dir = EffectDirection::FromBottomToTop;
    std::shared_ptr<IEntityInfo> _info;
    bool _is_enemy = false;
    bool _dead = false;
    EntityBuffProxy _buffs{this};
    engine::Ref<engine::Node> _content, _mask, _floating, _buff_list, _buff_tpl, _active_frame;
    engine::Ref<engine::Image> _portrait, _hp_fill, _mp_fill, _skill_fill;
    engine::Ref<engine::Text> _name, _glyph;
    bool _shaking = false;
    int _shake_generation = 0;
    std::vector<BattleCallback> _shake_finishes;
    glm::vec2 _rest{0, 0};
};
