#pragma once
// The kinds of fight: each fixes where its widgets stand, its skill layer and its opening and end.
//
//   ArenaBattlePlayControl         heroes against heroes; no opening.
//   BossBattlePlayControl          one boss (only the first defender is placed); a 1.5 s warning and "boss_warning".
//   MonsterBattlePlayControl       heroes against monsters; starts 0.2 s after the groups show, ends with the win or
//                                  defeat banner and "fight_win" / "fight_lose" while on screen.
//   CommonMonsterBattlePlayControl the monster fight of the towers, the trial and the abyss.
//
// Widgets go on the slots "EntityUITpl_0" + i (i from 1) found below the group nodes the scene sets before `init`:
// hero widgets with their figure under the first child of "SceneObject_hero_skin_0" + i, monster widgets with
// the figure holder "SceneObject_hero_skin_0" + i, the appear effect "AppearEffect_" + i and the HP panel
// "EnemyHPUITpl_0" + i, the boss widget on the single enemy holder. The layouts PlayerGroupUITpl,
// MonsterEnemyGroupUITpl and EntitySpineBattleUITpl hold these keys.

#include "Game/Battle/BattleEnums.h"
#include "Game/Battle/BattlePlayControl.h"

class ArenaBattlePlayControl : public BattlePlayControl {
  public:
    engine::Ref<engine::Node> top_player_group_ui_tpl;
    engine::Ref<engine::Node> bottom_player_group_ui_tpl;
    int getSkillLayer() const override { return BattleConst::ARENA_FIGHT_SKILL_LAYER; }
    int getMaxEnemyCount() const override { return 6; }
    void onBattleStart(ProtoMessage::MsgLobbyBattleReport* report, BattleCallback callback) override;

  protected:
    IEntityBattleUI* _createTeammateBattleUI(int i) override;
    IEntityBattleUI* _createEnemyBattleUI(int i) override;
};

class BossBattlePlayControl : public BattlePlayControl {
  public:
    static constexpr float kWarningTime = 1.5f;
    static constexpr float kWarningFade = 1.0f;
    engine::Ref<engine::Node> single_enemy_spine;
    engine::Ref<engine::Node> playergroupuitpl;
    engine::Ref<engine::Node> imgae_effect_bg;
    int getSkillLayer() const override { return BattleConst::BOSS_FIGHT_SKILL_LAYER; }
    int getMaxEnemyCount() const override { return 1; }
    void onBattleStart(ProtoMessage::MsgLobbyBattleReport* report, BattleCallback callback) override;

  protected:
    IEntityBattleUI* _createTeammateBattleUI(int i) override;
    IEntityBattleUI* _createEnemyBattleUI(int i) override;
    void ShowEnemy(ProtoMessage::MsgLobbyBattleReport* report) override;

  private:
    void playWarning(BattleCallback callback);
};

class MonsterBattlePlayControl : public BattlePlayControl {
  public:
    static constexpr float kStartDelay = 0.2f;
    static constexpr float kEnemyHideDelay = 1.0f;
    explicit MonsterBattlePlayControl(bool low_quality_spine = false) : _low_quality_spine(low_quality_spine) {}
    engine::Ref<engine::Node> enemygroupuitpl;
    engine::Ref<engine::Node> playergroupuitpl;
    engine::Ref<engine::Node> clear_anim, timeout_anim, defeat_anim;
    void onBattleStart(ProtoMessage::MsgLobbyBattleReport* report, BattleCallback callback) override;
    void onBattleEnd() override;
    void onLeaveTop() override;

  protected:
    IEntityBattleUI* _createTeammateBattleUI(int i) override;
    IEntityBattleUI* _createEnemyBattleUI(int i) override;
    bool _low_quality_spine;
};

class CommonMonsterBattlePlayControl : public MonsterBattlePlayControl {
  public:
    CommonMonsterBattlePlayControl() : MonsterBattlePlayControl(true) {}
    int getSkillLayer() const override { return BattleConst::MONSTER_FIGHT_SKILL_LAYER; }
    int getMaxEnemyCount() const override { return 6; }

  protected:
    IEntityBattleUI* _createTeammateBattleUI(int i) override;
    IEntityBattleUI* _createEnemyBattleUI(int i) override;
};
