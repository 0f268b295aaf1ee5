#pragma once
// The knockout panel of the info tab: one division of the round of 32 down to its quarter-final (steps 2 to
// 4, the division picked in a drop-down), or the semi-finals and the final (steps 5 to 7). Each guild position
// is a slot greyed once its guild has lost, with a replay button on a decided winner; lines light along the
// winners' paths. A countdown runs to the next round, and four buttons open the lineup, rewards, guessing and
// match list.

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "GuildASPLDuizhanUITplGen.h"
#include "GuildASPLKnockoutUITplGen.h"
#include "GuildASPLProtocol.pb.h"
#include "engine/core/Any.h"

class GuildASPLSelectUITpl;

// One guild slot of the bracket.
class GuildASPLDuizhanUITpl
    : public engine::FreshCloneable<GuildASPLDuizhanUITpl, UICodeGenerate::GuildASPLDuizhanUITplGen> {
  public:
    void SetInfo(const std::string& pk_id, const std::string& gid, const std::string& name, const std::string& logo,
                 int64_t fight_value, int32_t no, bool can_play, bool grey);
    const std::string& pkId() const { return _pk_id; }
    bool canPlay() const { return _can_play; }

  protected:
    void _OnClickButton_play() override;

  private:
    std::string _pk_id;
    bool _can_play = false;
};

class GuildASPLKnockoutUITpl
    : public engine::FreshCloneable<GuildASPLKnockoutUITpl, UICodeGenerate::GuildASPLKnockoutUITplGen> {
  public:
    enum Side { kAttacker = 0, kDefender = 1, kWinner = 2 };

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
    void _ShowPanel32_04();
    void _ShowPanel04_01();
    void _SetDuizhanTpl(GuildASPLDuizhanUITpl* tpl, const ProtoMessage::MsgGuildASPLPKInfo& pk, Side side);
    bool _IsLoser(const std::string& gid) const;
    void _SetLineActivie(const ProtoMessage::MsgGuildASPLPKInfo& pk, engine::Image* attacker, engine::Image* defender,
                         engine::Image* stem);
    void _OnUpdateTime();
    void _Ticker();

    GuildASPLSelectUITpl* _select_ui = nullptr;
    std::map<std::string, GuildASPLDuizhanUITpl*> _slots;
};
