#pragma once
// The league's pop-ups: the player's two teams, the season's match list, what each rank pays, and the guess
// on this round's match. Each opens with no parameter and draws from the league's holder.
//
//   Tavrel::PopUpManager::instance().AddPopUp<GuildASPLPKUIDialog>();

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Game/GuildBattle/widgets/GuessingDialog.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "GuildASPLGuessItemUITplGen.h"
#include "GuildASPLGuessingUIDialogGen.h"
#include "GuildASPLPKItemUITplGen.h"
#include "GuildASPLPKRoundUITplGen.h"
#include "GuildASPLPKUIDialogGen.h"
#include "GuildASPLProtocol.pb.h"
#include "GuildASPLRankRewardUIDialogGen.h"
#include "GuildASPLRewardUITplGen.h"
#include "GuildASPLTeamSelectUIDialogGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

namespace Tavrel {
class OSAVerticalView;
}

// The player's two league teams; each button opens the editor of its team, and a saved team redraws here.
class GuildASPLTeamSelectUIDialog
    : public engine::FreshCloneable<GuildASPLTeamSelectUIDialog, UICodeGenerate::GuildASPLTeamSelectUIDialogGen> {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void OnDestroyed() override;
    std::vector<IconHero02UITpl*> icons(int team) const { return _ui_pool.GetActive(team); }

    // Spawns an icon into `grid` for each hero of `team` the player owns, in the team's order, in the pool's
    // `group`; an icon is drawn at the size of the grid's cell.
    static void DrawTeam(Tavrel::SceneObjectPool<IconHero02UITpl>& pool, engine::Node* grid, const std::string& team,
                         int group);

  protected:
    void _OnClickButton_team_up1() override;
    void _OnClickButton_team_up2() override;

  private:
    void _UpdateInfo(const engine::Any&);
    void _RefreshTeam(int no, const std::string& team);

    Tavrel::SceneObjectPool<IconHero02UITpl> _ui_pool;
};

// One match of the list: the two guilds, the winner's and loser's marks once it is over, and its replay.
class GuildASPLPKItemUITpl
    : public engine::FreshCloneable<GuildASPLPKItemUITpl, UICodeGenerate::GuildASPLPKItemUITplGen> {
  public:
    void SetInfo(const ProtoMessage::MsgGuildASPLPKInfo& pk);
    const ProtoMessage::MsgGuildASPLPKInfo& pk() const { return _pk; }

  protected:
    void _OnClickButton_pk() override;

  private:
    ProtoMessage::MsgGuildASPLPKInfo _pk;
};

// A cell of the list: a stage's title or a match.
class GuildASPLPKRoundUITpl
    : public engine::FreshCloneable<GuildASPLPKRoundUITpl, UICodeGenerate::GuildASPLPKRoundUITplGen> {
  public:
    enum class ASPLPKType : int32_t {
        NoneTitle = -1,
        Qualifier = 0,
        Finals = 1,
        Top4 = 2,
        Top8 = 3,
        Top16 = 4,
        Top32 = 5
    };
    struct ASPLPKInfo {
        ASPLPKType step = ASPLPKType::NoneTitle;
        const ProtoMessage::MsgGuildASPLPKInfo* msg = nullptr;
        bool IsTitle() const { return step != ASPLPKType::NoneTitle; }
        // The stage's title; empty, with the fault logged, for a type outside the stages.
        std::string GetTitle() const;
    };

    void Binding();
    void SetInfo(const ASPLPKInfo& info);
    GuildASPLPKItemUITpl* item() const { return _item; }

  private:
    GuildASPLPKItemUITpl* _item = nullptr;
};

// The season's matches: the qualifying first, then the knockout by stage from the round of 32 to the final, in
// one virtualised list in the order of the holder's lists.
class GuildASPLPKUIDialog : public engine::FreshCloneable<GuildASPLPKUIDialog, UICodeGenerate::GuildASPLPKUIDialogGen> {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    const std::vector<GuildASPLPKRoundUITpl::ASPLPKInfo>& rows() const { return _data; }
    // The cells on screen, in list order.
    std::vector<GuildASPLPKRoundUITpl*> cells() const;

  private:
    void _UpdateInfo(const engine::Any&);
    void OnCellCreated(Tavrel::OSAVerticalView& view);
    void OnUpdateCellView(Tavrel::OSAVerticalView& view);

    std::vector<GuildASPLPKRoundUITpl::ASPLPKInfo> _data;
    std::vector<ProtoMessage::MsgGuildASPLPKInfo> _matches;  // what the rows point at
    std::map<const Tavrel::OSAVerticalView*, engine::Ref<GuildASPLPKRoundUITpl>> _views;
};

// One rank of the reward list: its badge or number and the items the player's role gets there.
class GuildASPLRewardUITpl
    : public engine::FreshCloneable<GuildASPLRewardUITpl, UICodeGenerate::GuildASPLRewardUITplGen> {
  public:
    void showPointAward(int32_t rank, const std::string& rewards);
    void OnDestroyed() override;
};

class GuildASPLRankRewardUIDialog
    : public engine::FreshCloneable<GuildASPLRankRewardUIDialog, UICodeGenerate::GuildASPLRankRewardUIDialogGen> {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnDestroyed() override;
    void UpdateInfo();
    std::vector<GuildASPLRewardUITpl*> rows() const { return _pool.GetActive(static_cast<int>(ownerKey())); }

  protected:
    void _OnClickBtn_close() override;

  private:
    Tavrel::SceneObjectPool<GuildASPLRewardUITpl> _pool;
};

// One settled guess: the guild the player backed, won or lost, and how far that took it.
class GuildASPLGuessItemUITpl
    : public engine::FreshCloneable<GuildASPLGuessItemUITpl,
                                    GuildBattle::GuessRowBase<UICodeGenerate::GuildASPLGuessItemUITplGen>> {};

// This round's match to guess on, with a button under each guild, and the settled guesses below: the guild
// competitions' shared guessing dialog over the league's layout and holder.
class GuildASPLGuessingUIDialog
    : public engine::FreshCloneable<
          GuildASPLGuessingUIDialog,
          GuildBattle::GuessingDialogBase<UICodeGenerate::GuildASPLGuessingUIDialogGen, GuildASPLGuessItemUITpl>> {
  public:
    GuildBattle::Source& source() override;
};
