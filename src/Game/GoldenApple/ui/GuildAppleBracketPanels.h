#pragma once
// The golden-apple scene's two bracket panels, drawn with the guild competitions' shared brackets: the knockout
// (one area of eight from the last 32 to its champion in the steps of the last 32 to the last 8, then the top
// four) with its area chooser and the countdown to the next round, and the schedule, the whole last-32 bracket
// with the champion's path. Both open the knockout match list.

#include <memory>
#include <vector>

#include "Game/GuildBattle/GuildBattleViews.h"
#include "Game/GuildBattle/widgets/BracketTile.h"
#include "GuildAppleDuizhanUITplGen.h"
#include "GuildAppleKnockoutUITplGen.h"
#include "GuildAppleScheduleUITplGen.h"

class GuildWarSelectItemUITpl;
class LastSessionTeam01UITpl;
class LastSessionTeam02UITpl;
namespace GuildBattle {
class KnockoutBracket;
class WholeSeasonBracket;
}  // namespace GuildBattle

namespace GuildAppleBracket {
// The knockout map as the shared drawings read it, in the map's order.
std::vector<GuildBattle::MatchView> views();
}  // namespace GuildAppleBracket

// One slot of the golden-apple bracket: the shared bracket tile over the golden apple's own layout.
class GuildAppleDuizhanUITpl
    : public engine::FreshCloneable<GuildAppleDuizhanUITpl,
                                    GuildBattle::BracketTileBase<UICodeGenerate::GuildAppleDuizhanUITplGen>> {};

class GuildAppleKnockoutUITpl : public UICodeGenerate::GuildAppleKnockoutUITplGen {
  public:
    GuildAppleKnockoutUITpl();
    ~GuildAppleKnockoutUITpl() override;
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    int32_t area() const { return _select_area_id; }

  protected:
    void _OnClickButton_area() override;
    void _OnClickButton_pk_list() override;

  private:
    void _UpdateInfo(const engine::Any& = {});
    void _SelectAreaCallback(int32_t area);
    void _SetDefaultAreaId();
    void _OnUpdateTime();
    void _OnPlay(const std::string& pk_id);
    int32_t _select_area_id = 0;
    std::vector<GuildWarSelectItemUITpl*> _select_item_list;
    std::unique_ptr<GuildBattle::KnockoutBracket> _bracket;
};

class GuildAppleScheduleUITpl : public UICodeGenerate::GuildAppleScheduleUITplGen {
  public:
    GuildAppleScheduleUITpl();
    ~GuildAppleScheduleUITpl() override;
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    const std::string& winner() const;

  protected:
    void _OnClickButton_pk_list() override;

  private:
    void _UpdateInfo(const engine::Any& = {});
    std::vector<LastSessionTeam01UITpl*> _l_tpl_list;
    std::vector<LastSessionTeam02UITpl*> _r_tpl_list;
    std::unique_ptr<GuildBattle::WholeSeasonBracket> _bracket;
};
