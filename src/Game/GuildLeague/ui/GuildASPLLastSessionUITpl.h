#pragma once
// The third tab: a whole knockout bracket in one picture, the 32 guilds in two halves with their division
// colours and qualifying seeds, the player's guild framed and the champion marked, the rounds after the first
// told by coloured lines (the champion's path yellow). Before this season's knockout it shows last season's.

#include <memory>
#include <string>
#include <vector>

#include "Game/GuildBattle/widgets/WholeSeasonBracket.h"
#include "GuildASPLLastSessionUITplGen.h"
#include "engine/core/Any.h"

class GuildASPLLastSessionUITpl
    : public engine::FreshCloneable<GuildASPLLastSessionUITpl, UICodeGenerate::GuildASPLLastSessionUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;

    // The champion of the bracket drawn last ("none" without one).
    std::string champion() const {
        return _bracket ? _bracket->champion() : std::string(GuildBattle::WholeSeasonBracket::kNoChampion);
    }
    const std::vector<LastSessionTeam01UITpl*>& leftRows() const { return _l_tpl_list; }
    const std::vector<LastSessionTeam02UITpl*>& rightRows() const { return _r_tpl_list; }
    engine::Image* line(int32_t key) const;

  private:
    void _UpdateInfo(const engine::Any& reply);

    std::vector<LastSessionTeam01UITpl*> _l_tpl_list;
    std::vector<LastSessionTeam02UITpl*> _r_tpl_list;
    std::unique_ptr<GuildBattle::WholeSeasonBracket> _bracket;
};
