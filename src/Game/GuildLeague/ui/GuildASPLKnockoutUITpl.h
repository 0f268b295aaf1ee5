#pragma once
// The knockout panel of the info tab: one division of the round of 32 down to its quarter-final (steps 2 to
// 4, the division picked in a drop-down), or the semi-finals and the final (steps 5 to 7). Each guild position
// is a slot greyed once its guild has lost, with a replay button on a decided winner; lines light along the
// winners' paths. A countdown runs to the next round, and four buttons open the lineup, rewards, guessing and
// match list.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Game/GuildBattle/widgets/BracketTile.h"
#include "Game/GuildBattle/widgets/KnockoutBracket.h"
#include "GuildASPLDuizhanUITplGen.h"
#include "GuildASPLKnockoutUITplGen.h"
#include "GuildASPLProtocol.pb.h"
#include "engine/core/Any.h"

class GuildASPLSelectUITpl;

// One guild slot of the bracket, the guild competitions' shared tile over the league's layout.
class GuildASPLDuizhanUITpl
    : public engine::FreshCloneable<GuildASPLDuizhanUITpl,
                                    GuildBattle::BracketTileBase<UICodeGenerate::GuildASPLDuizhanUITplGen>> {};

class GuildASPLKnockoutUITpl
    : public engine::FreshCloneable<GuildASPLKnockoutUITpl, UICodeGenerate::GuildASPLKnockoutUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;

    GuildASPLSelectUITpl* divisionSelect() const { return _select_ui; }
    // The slot at a position name ("3201", "_0101"), for tests and the gallery.
    GuildASPLDuizhanUITpl* slot(const std::string& position) const;

  protected:
    void _OnClickButton_team() override;
    void _OnClickButton_rank_reward() override;
    void _OnClickButton_guess() override;
    void _OnClickButton_pk_list() override;

  private:
    void _UpdateInfo(const engine::Any& division);
    void _SelectAreaCallback(int32_t division);
    void _SetDefaultAreaId();
    void _OnPlay(const std::string& pk_id);
    void _OnUpdateTime();
    void _Ticker();

    GuildASPLSelectUITpl* _select_ui = nullptr;
    std::map<std::string, GuildASPLDuizhanUITpl*> _slots;
    std::unique_ptr<GuildBattle::KnockoutBracket> _bracket;
};
