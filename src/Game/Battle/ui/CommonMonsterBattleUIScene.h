#pragma once
// The scene in which the sky tower, the trial and the abyss replay a fight of the player's lineup against
// monsters, with the fight's log in the top strip and a button that skips to the result.
//
//   Tavrel::openScreen(MonsterBattleScreen{.report = std::make_shared<MsgLobbyBattleReport>(reply.report()),
//                                          .result_type = FightResultType::TRIAL,
//                                          .title = Lang::format("TRIAL_STAGE", stage)});
//
// The result dialog opens exactly once per showing: when the replay ends, when the player skips, or when the
// scene is left before the end (with the report's own outcome).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CommonMonsterBattleUISceneGen.h"
#include "Game/Battle/BattlePlayControlVariants.h"
#include "Game/Battle/BattleScreens.h"
#include "Game/Battle/widgets/TopBattleReportUITpl.h"
#include "Game/Item/Thing.h"

class CommonMonsterBattleUIScene : public UICodeGenerate::CommonMonsterBattleUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "Common/CommonMonsterBattleUIScene";

    using ShowParam = MonsterBattleScreen;

    CommonMonsterBattleUIScene();

    void OnShowScene(const engine::Any& param = {}) override;
    void OnHide() override;
    void _onFightFinish(bool attack_win);
    bool finished() const { return _finished; }
    CommonMonsterBattlePlayControl& playControl() { return *_battle_play_control; }
    TopBattleReportUITpl* battleReport() const { return _top_report.get(); }
    // How often the result dialog was opened; for tests.
    int resultOpenCount() const { return _result_opens; }

  protected:
    void OnAwake() override;
    void _OnClickButton_return() override;

  private:
    bool reportOutcome() const;

    std::unique_ptr<CommonMonsterBattlePlayControl> _battle_play_control;
    engine::Ref<TopBattleReportUITpl> _top_report;
    IBattleReport* _battle_report = nullptr;
    engine::Ref<Tavrel::UITemplate> _up_skill_group;
    std::shared_ptr<ShowParam> _show_param;
    bool _finished = true;
    int _result_opens = 0;
};
