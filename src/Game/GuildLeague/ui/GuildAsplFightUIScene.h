#pragma once
// The replay of a league match over the guild war's replay layout: the player's guild in the blue column when
// it fought, the duels round by round with their health bars and battle-log lines, and the result at the end.
// Opened with the guild's and its next opponent's lineups instead, it only shows the two columns (the preview).
//
//   Tavrel::openScreen(GuildASPLFightScreen{match, nullptr});     // through GuildASPLUtils::PlayReport
//
// A tapped duel line of the log opens that duel's own replay over this scene; on the way back the match goes on
// from the round that was playing. Fast, the end and leaving the scene stop every pending step.

#include <cstdint>
#include <memory>
#include <string>

#include "Game/GuildBattle/widgets/GuildFightStage.h"
#include "Game/GuildLeague/GuildASPLManager.h"
#include "GuildASPLProtocol.pb.h"
#include "engine/core/Any.h"

// A member row of the league's replay: the name with the team's number, the team's heroes and its health bar.
template <class Gen>
class GuildASPLFightMemberRow : public GuildBattle::MemberRowBase<Gen> {
  public:
    void ShowUser(const GuildBattle::ReplayUser& user) override {
        GuildBattle::MemberRowBase<Gen>::ShowUser(user);
        if (auto* name = this->c_user_name.get()) name->setText(user.name + "-" + std::to_string(user.team_no));
    }
};

class GuildASPLFightMemberUITpl
    : public engine::FreshCloneable<GuildASPLFightMemberUITpl, GuildASPLFightMemberRow<UICodeGenerate::HongUITplGen>> {
};
class GuildASPLFightMemberBlueUITpl
    : public engine::FreshCloneable<GuildASPLFightMemberBlueUITpl,
                                    GuildASPLFightMemberRow<UICodeGenerate::LanUITplGen>> {};

class GuildAsplFightUIScene
    : public engine::FreshCloneable<GuildAsplFightUIScene,
                                    GuildBattle::FightStage<GuildASPLFightMemberUITpl, GuildASPLFightMemberBlueUITpl>> {
  public:
    GuildAsplFightUIScene() : FreshCloneable(GuildBattle::kGuildASPLReplay) {}

    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    void OnPop() override;
    void OnTop() override;
    void OnLeaveTop() override;

    // IReplayStage
    void ShowMemberCount(int32_t red, int32_t blue) override { ShowCounts(red, blue); }
    void OnRoundsDone() override;

    bool win() const { return _win; }
    bool resultShown() const { return _result_shown; }
    const std::shared_ptr<const ProtoMessage::MsgGuildASPLPKInfo>& match() const { return _pk; }

  protected:
    void _OnClickButton_Fast() override;
    void _OnClickButton_Search() override;
    void _OnClickButton_Return() override;

  private:
    void _SetSkip(const engine::Any&);
    void _OnLogClosed();
    void _OnEndFight();
    void _ControlBtnVisible(bool preview);
    void _StartReplay();
    void _Preview();
    void _Resume();

    std::shared_ptr<const ProtoMessage::MsgGuildASPLPKInfo> _pk;
    std::shared_ptr<const GuildASPLManager::PreviewMember> _preview;
    bool _skip = false;  // a duel of the log was opened: the replay waits for the way back
    bool _win = false;   // the blue guild won
    bool _result_shown = false;
    engine::Ref<engine::Tween> _resume;
};
