#pragma once
// The full-screen replay of a fight against one big enemy: the campaign boss and every boss-like fight of the
// game. Other features open it with a BossFightScreen (Game/Campaign/FightScreens.h); the replay starts when the scene
// shows, the player may skip to the end when `can_return` allows it for the round shown, and the end opens the fight
// result dialog.
//
//   BossFightScreen fight;  fight.report = std::make_shared<MsgLobbyBattleReport>(reply.battle_report()); ...
//   Tavrel::openScreen(fight);

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattleProtocol.pb.h"
#include "DungeonBossFightUISceneGen.h"
#include "Game/Battle/BattlePlayControlVariants.h"
#include "Game/Campaign/ui/FightResultUIDialog.h"

class BattleReportUITpl;

class DungeonBossFightUIScene : public UICodeGenerate::DungeonBossFightUISceneGen, public Tavrel::IGuideUI {
  public:
    static constexpr const char* PREFAB_PATH = "Battle/DungeonBossFightUIScene";
    static constexpr const char* kJobIconFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Job/img_job";
    // The guide's special trigger fired when a boss fight ends.
    static constexpr int kGuideTriggerBossFightFinish = 19;

    using BossFightShowParam = BossFightScreen;

    static DungeonBossFightUIScene* Instance();

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    void OnClickBtnReturn() { _OnClickButton_return(); }
    void EnterGuideMode(int step, int sub_step) override;
    void ExitGuideMode(int step, int sub_step) override;

    BossBattlePlayControl& playControl() { return _battle_play_control; }

  protected:
    void _OnClickButton_return() override;
    void _OnClickButton_report() override;
    void _OnClickButton_job() override;

  private:
    void _OnFightFinish(bool attacker_win, bool show_result);
    void _onReplayEnd(bool attacker_win) { _OnFightFinish(attacker_win, true); }

    BossBattlePlayControl _battle_play_control;
    engine::Ref<BattleReportUITpl> _battle_report;
    std::shared_ptr<BossFightShowParam> _param;
};
