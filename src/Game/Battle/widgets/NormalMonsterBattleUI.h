#pragma once
// One monster of a monster fight: a skeletal figure standing in a slot of the enemy group, with the small HP
// panel below it. The portrait of the avatar widget it builds on stays hidden. The figure comes in with its
// appear clip at battle start, hops when hit and plays its disappear clip 0.7 s after death. With darkening on,
// every monster but the one of slot 1 is drawn at 60 % until that one dies.
//
// The widget may be given a new fighter at any time (a reserve takes the slot of a dead one): `show` gives back
// the figure it held, and what a death left to do later is skipped once the slot shows another fighter.

#include "Game/Battle/SpineHero.h"
#include "Game/Battle/widgets/EnemyHPUITpl.h"
#include "Game/Battle/widgets/EntityAvatarBattleUI.h"
#include "engine/anim/Clip.h"

class NormalMonsterBattleUI : public EntityAvatarBattleUI {
  public:
    static constexpr float kFrontDelay = 0.1f;
    static constexpr float kDisappearDelay = 0.7f;
    static constexpr float kFinishDelay = 0.5f;
    static constexpr float kLightTime = 0.5f;
    static constexpr float kDark = 0.6f;
    static constexpr int kFrontSlot = 1;
    static constexpr int kLowMemoryMB = 1499;
    static constexpr float kUnmeasured = -1;

    NormalMonsterBattleUI();

    int idx = 0;
    engine::Ref<engine::Node> spine_rect_transform;
    engine::Ref<EnemyHPUITpl> hp_ui_tpl;
    bool low_quality_spine = false;
    engine::Ref<engine::Node> appear_effect;
    bool enableDark = true;

    void show(std::shared_ptr<IEntityInfo> info, bool is_enemy) override;
    void hide() override;
    void onTop() override;
    void onLeaveTop() override;
    void onBattleStart() override;
    void onBattleEnd() override;
    void onDead(BattleCallback anim_finish_call_back = {}) override;
    void playBeAttackedAnim(BattleCallback finish_call_back = {}) override;
    void onOtherEntityDead(int dead_idx);
    // Wires the HP panel and the hidden portrait; the play control calls it once it set the fields.
    void setUp();

    SpineHero* figure() const { return _spine_hero.get(); }

  protected:
    void OnAwake() override;

  private:
    void giveBackFigure();
    void appear();
    // Counts the fighters shown, so that a death's later steps know whether the slot moved on.
    int _shown = 0;
    engine::Ref<SpineHero> _spine_hero;
    engine::Ref<engine::ClipPlayer> _spine_anim;
    float _tween_location_y = kUnmeasured;
};
