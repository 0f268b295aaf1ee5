#pragma once
// The full-screen replay of a fight against one big enemy: the campaign boss and every boss-like fight of the
// game. The caller pushes it with a BossFightShowParam; the replay starts when the scene shows, the player may
// skip to the end when `can_return` allows it for the round shown, and the end opens the fight result dialog.
//
//   DungeonBossFightUIScene::BossFightShowParam param;  param.report = reply.battle_report(); ...
//   Tavrel::SceneManager::instance().pushScene<DungeonBossFightUIScene>(engine::Any(param));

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

    struct BossFightShowParam {
        ProtoMessage::MsgLobbyBattleReport report;
        FightResultType result_type = FightResultType::DUNGEON;
        std::vector<ThingPtr> rewards;
        std::string bg_path;
        int32_t boss_job = 0;
        // Asked with the round shown before the player may skip; empty means always.
        engine::Callback<bool(int round)> can_return;
        engine::Callback<void()> close_call_back;
        int32_t remain_hp_permill = 0;
        int64_t challenge_boss_damage_value = 0;
    };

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
