#pragma once
// The replay of a fight between two players' lineups, for every mode that has one. The caller hands it the side
// names, the report, the outcome from the player's side, the ranking lines and a callback; the scene shows both
// teams' HP as two bars and opens the fight result dialog when the replay ends or the player leaves early.
//
//   PVPBattleUIScene::showBattle(me, them, report, won, {award}, {}, FightResultType::PVP);
//
// The result is handed on once per time the scene comes on top: leaving it early still opens the dialog.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Battle/BattlePlayControlVariants.h"
#include "Game/Campaign/ui/FightResultUIDialog.h"
#include "PVPBattleUISceneGen.h"

namespace ProtoMessage {
class MsgLobbyBattleReport;
}  // namespace ProtoMessage

class BattleReportUITpl;
class TeamHPControl;

class PVPBattleUIScene : public UICodeGenerate::PVPBattleUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "Battle/PVPBattleUIScene";

    // A missing report does nothing.
    static void showBattle(const std::string& attacker_name, const std::string& defender_name,
                           const ProtoMessage::MsgLobbyBattleReport* battle_report, bool win,
                           std::vector<PVPFightAward> award, engine::Callback<void()> result_dialog_close_call_back,
                           FightResultType result_type);

    PVPBattleUIScene();
    ~PVPBattleUIScene() override;

    void OnAwake() override;
    void OnTop() override;
    void OnLeaveTop() override;

    BattleReportUITpl* battleReport() const { return _battle_report.get(); }

    bool is_report_showed = false;
    engine::Callback<void()> finish_call_back;

  protected:
    void _OnClickButton_return() override;
    void _OnClickButton_report() override;

  private:
    void _onFightFinish(bool attacker_win);
    void _handOn();
    void _setName(const std::string& attacker_name, const std::string& defender_name);

    ArenaBattlePlayControl _battle_play_control;
    std::unique_ptr<TeamHPControl> _team_hp_control;
    engine::Ref<BattleReportUITpl> _battle_report;
};
