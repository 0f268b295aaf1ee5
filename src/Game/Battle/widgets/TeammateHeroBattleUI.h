#pragma once
// The hero portrait of the boss, arena and monster fights: the avatar widget with up to four skill lamps and a
// skill ring that count the hero's normal attacks down to its next skill and fill up again, and, when the slot
// has a figure container, the hero's figure striking a pose before a skill without a pop-up.
// EnemyHeroBattleUI is the same widget on the top side of the arena.
//
// With n lamps and r = SKILL_NORMAL_ATTACK_ROUND, each action spends one lamp; the n-th empties the ring, which
// then fills step by step until the hero's third action after that, when the lamps come back.

#include <map>
#include <vector>

#include "Game/Battle/SpineHero.h"
#include "Game/Battle/widgets/EntityAvatarBattleUI.h"
#include "Game/Battle/widgets/EntityBattleUI_SkillBeans.h"
#include "engine/ui/Slider.h"

class TeammateHeroBattleUI : public EntityAvatarBattleUI, public ISkillProgressUI {
  public:
    static constexpr int kBeanCount = 4;
    static constexpr float kPoseDelay = 0.5f;
    static constexpr float kProgressTime = 0.5f;
    static constexpr float kFigureTimeScale = 1.5f;
    static constexpr int kLowMemoryMB = 1500;
    static constexpr float kPoseTimeOut = 2.0f;

    TeammateHeroBattleUI();

    // The container of the hero's figure; set before the widget is created on screen, or absent.
    engine::Ref<engine::Node> spine_rect_transform;

    void show(std::shared_ptr<IEntityInfo> info, bool is_enemy) override;
    void hide() override;
    void onTop() override;
    void onLeaveTop() override;
    void onBattleStart() override;
    void onBattleEnd() override;
    void onEnterStep() override;
    void onGlobalEnterStep(int step_idx, IEntityBattleUI* attack_entity, IBattlePlayControl* battle) override;
    void onDead(BattleCallback anim_finish_call_back = {}) override;
    void playSkillPrepareAnim(int skill_id, IBattlePlayControl* battle, BattleCallback trigger_next_step,
                              BattleTimeCallback time_info) override;
    void setSkillProgress(float progress) override { SetSkillProgress(progress); }
    void SetSkillProgress(float progress);

    const std::vector<EntityBattleUI_SkillBeans*>& activeBeans() const { return _cur_battle_active_skill_beans; }
    SpineHero* figure() const { return _spine_hero.get(); }
    float skillRing() const;

  protected:
    void OnAwake() override;

  private:
    void _resetSkillBean(const ProtoMessage::MsgBattleEntityInfo* info);
    void giveBackFigure();
    void showCircles(bool appear, bool stay, bool head);

    engine::Ref<SpineHero> _spine_hero;
    std::map<int, std::vector<int>> SKILL_BEANS_IDX_MAPPING;
    std::vector<EntityBattleUI_SkillBeans*> _skill_beans;
    std::vector<EntityBattleUI_SkillBeans*> _cur_battle_active_skill_beans;
    glm::vec3 _int_scale{1, 1, 1};
    int _attack_count = 0;
    int _next_attack_bean_count = 0;
    int _last_attack_count_when_bean_reach_zero = 0;
    bool _awoken = false;
};

class EnemyHeroBattleUI : public TeammateHeroBattleUI {
  public:
    EnemyHeroBattleUI() { setDir(EffectDirection::FromTopToBottom); }
};

// The two team HP bars of the player-versus-player replay, each the side's HP left of its HP at the start.
class TeamHPControl : public engine::Object {
  public:
    static constexpr float kBarTime = 0.5f;
    TeamHPControl(IBattlePlayControl* battle, engine::Slider* attacker_slider, engine::Slider* defender_slider);
    void onBattleStart();

  private:
    void _addListener();
    void _showAttackerHp();
    void _showDefenderHp();
    static void showBar(engine::Slider* slider, int64_t current, int64_t start, engine::Object* owner);

    engine::Ref<IBattlePlayControl> _battle_play_control;
    engine::Ref<engine::Slider> _attacker_slider, _defender_slider;
    int64_t _defenders_init_total_hp = 0, _defenders_cur_total_hp = 0;
    int64_t _attacker_init_total_hp = 0, _attacker_cur_total_hp = 0;
};
