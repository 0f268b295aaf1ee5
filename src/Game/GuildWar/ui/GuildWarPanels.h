/*
 * Declares the components that draw the guild war, each built on a generated base whose button
 * handlers it overrides. GuildWarUIScene attaches the six panels in its OnAwake and keeps at most
 * one of them visible. The update methods take an engine::Any, which is the shape of the
 * observer's callbacks. Repeated rows and icons sit in object pools or in lists held by the panel,
 * and the accessors hand out plain pointers to them that callers must not delete.
 */
#pragma once
// The panels of the guild war's scene, one per step or tab: the sign-up card, the qualifying match, the fighting
// order, the knockout bracket, the whole-season bracket and the hall of fame. Each listens on the holder's bus
// while it shows and asks for what it draws when it becomes visible.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/GuildBattle/widgets/BracketTile.h"
#include "Game/GuildBattle/widgets/GuildWarSelectItemUITpl.h"
#include "Game/GuildBattle/widgets/KnockoutBracket.h"
#include "Game/GuildBattle/widgets/WholeSeasonBracket.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "GuildWarBuZhenItemUITplGen.h"
#include "GuildWarBuZhenUITplGen.h"
#include "GuildWarKnockoutUITplGen.h"
#include "GuildWarLastSessionUITplGen.h"
#include "GuildWarMingRenTangItemUITplGen.h"
#include "GuildWarMingRenTangUITplGen.h"
#include "GuildWarProtocol.pb.h"
#include "GuildWarQualifyingUITplGen.h"
#include "GuildWarSignUpUITplGen.h"
#include "framework/core/SceneObjectPool.h"

class GuildWarSignUpUITpl : public UICodeGenerate::GuildWarSignUpUITplGen {
  public:
    // The empty default lets one method serve both as an observer callback, which is given a
    // payload, and as a plain call with none.
    void _UpdateInfo(const engine::Any& = {});
    // Returns a snapshot: the vector is a copy, but its pointers refer to icons the pool manages,
    // so fetch it again after a redraw instead of keeping it.
    std::vector<IconHero02UITpl*> teamIcons() const { return _ui_pool.GetActive(kGroup); }

  protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void _OnClickButton_team_up() override;
    void _OnClickButton_notice_member() override;
    void _OnClickButton_rank_reward() override;

  private:
    // The pool group of the icons; teamIcons() finds only what was activated under this same
    // number.
    static constexpr int kGroup = 1;
    void _RefreshTeam(const std::string& team);
    Tavrel::SceneObjectPool<IconHero02UITpl> _ui_pool;
};

class GuildWarQualifyingUITpl : public UICodeGenerate::GuildWarQualifyingUITplGen {
  public:
    void _UpdateInfo(const engine::Any& = {});
    void _UpdatePKInfo(const engine::Any& = {});

  protected:
    void OnShow() override;
    void OnHide() override;
    void _OnClickButton_team() override;
    void _OnClickButton_rank_reward() override;
    void _OnClickButton_fight_report() override;
};

class GuildWarBuZhenItemUITpl
    : public engine::FreshCloneable<GuildWarBuZhenItemUITpl, UICodeGenerate::GuildWarBuZhenItemUITplGen> {
  public:
    void SetInfo(const ProtoMessage::MsgGuildWarMemberInfo& member);
    // The reference points into the row itself and must not outlive it; copy the message if it is
    // needed longer.
    const ProtoMessage::MsgGuildWarMemberInfo& member() const { return _member; }

  protected:
    void _OnClickButton_head() override;
    void _OnClickButton_up() override;
    void _OnClickButton_team() override;

  private:
    // Held by value, so the button handlers, which get no arguments, do not depend on the message
    // given to SetInfo() staying alive.
    ProtoMessage::MsgGuildWarMemberInfo _member;
};

class GuildWarBuZhenUITpl : public UICodeGenerate::GuildWarBuZhenUITplGen {
  public:
    void _UpdateInfo(const engine::Any& = {});
    // No default argument here, unlike _UpdateInfo(): the caller must have a reply in hand.
    void _UpdateOpponentInfo(const engine::Any& reply);
    std::vector<GuildWarBuZhenItemUITpl*> rows() const { return _ui_pool.GetActive(kGroup); }
    // The officer's order buttons: false, with the reason toasted, when this player may not change the order.
    static bool MayChangeOrder();

  protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    void _OnClickButton_auto_set() override;
    void _OnClickButton_view() override;

  private:
    static constexpr int kGroup = 1;
    Tavrel::SceneObjectPool<GuildWarBuZhenItemUITpl> _ui_pool;
    // A default message until something fills it, so a reader cannot tell an empty answer from
    // none yet.
    ProtoMessage::MsgGuildWarOpponentInfo _opponent_info;
};

class GuildWarKnockoutUITpl : public UICodeGenerate::GuildWarKnockoutUITplGen {
  public:
    void _UpdateInfo(const engine::Any& = {});
    void _SelectAreaCallback(int32_t area);
    int32_t selectedArea() const { return _select_area_id; }
    DuizhanUITpl* tile(std::string_view key) const;

  protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void _OnClickButton_team() override;
    void _OnClickButton_rank_reward() override;
    void _OnClickButton_area() override;
    void _OnClickButton_guess() override;
    void _OnClickButton_pk_list() override;

  private:
    void _OnUpdateTime();
    void _SetDefaultAreaId(const std::vector<GuildBattle::MatchView>& matches);
    void _ShowArea(int32_t area);
    // Zero until an area is set. selectedArea() returns it as it is, so callers must be ready for
    // 0 before the first choice.
    int32_t _select_area_id = 0;
    std::vector<engine::Ref<GuildWarSelectItemUITpl>> _select_item_list;
    // The panel is the sole owner and the bracket goes away with it. Null until assigned, so it
    // has to be created before use.
    std::unique_ptr<GuildBattle::KnockoutBracket> _bracket;
};

class GuildWarLastSessionUITpl : public UICodeGenerate::GuildWarLastSessionUITplGen {
  public:
    void _UpdateInfo(const engine::Any& list);
    // Dereferences `_bracket` without a check, so call it only once the bracket exists. The result
    // is a reference; copy it if it must outlast the panel.
    const std::string& champion() const { return _bracket->champion(); }
    // `i` counts from 0 and is not range-checked: it must be below the size of `_l_tpl_list`, so
    // an empty list has no valid index. rightRow() follows the same rule with its own list.
    LastSessionTeam01UITpl* leftRow(int i) const { return _l_tpl_list[i].get(); }
    LastSessionTeam02UITpl* rightRow(int i) const { return _r_tpl_list[i].get(); }

  protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;

  private:
    std::vector<engine::Ref<LastSessionTeam01UITpl>> _l_tpl_list;
    std::vector<engine::Ref<LastSessionTeam02UITpl>> _r_tpl_list;
    std::unique_ptr<GuildBattle::WholeSeasonBracket> _bracket;
};

class GuildWarMingRenTangItemUITpl : public UICodeGenerate::GuildWarMingRenTangItemUITplGen {
  public:
    // Of these arguments only the uid has a field in this class; the handler for a tap on the head
    // takes no arguments and can rely only on stored state.
    void SetInfo(const std::string& title, const std::string& uid, const std::string& user_name, int32_t user_level,
                 const std::string& user_face, int32_t user_face_frame_id, const std::string& guild_name,
                 int64_t fight_value, const std::string& data_title, int32_t data_value);

  protected:
    void _OnClickButton_head() override;

  private:
    std::string _uid;
};

class GuildWarMingRenTangUITpl : public UICodeGenerate::GuildWarMingRenTangUITplGen {
  public:
    void _UpdateInfo(const engine::Any& statistics);
    void _SelectCallback(int32_t season_no);
    int32_t selectedSeason() const { return _select_season_no; }
    std::vector<GuildWarSelectItemUITpl*> seasonRows() const;

  protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void _OnClickButton_select() override;
    void _OnClickButton_rank_reward() override;
    void _OnClickButton_report() override;

  private:
    static constexpr int kGroup = 1;
    void _UpdateSelectPanel();
    // Starts at 0, before any season has been picked, and selectedSeason() returns that 0
    // unchanged.
    int32_t _select_season_no = 0;
    Tavrel::SceneObjectPool<GuildWarSelectItemUITpl> _select_item_pool;
    std::vector<engine::Ref<GuildWarSelectItemUITpl>> _select_item_list;
    // Three fixed entries of one item type, held apart from the pooled season rows.
    engine::Ref<GuildWarMingRenTangItemUITpl> _mvp_final, _mvp_season, _mvp_times;
};

// Opens the guild war's pop-ups with the dimming mask, closed by a tap on it.
namespace GuildWarPopUps {
void RankReward();
void Guessing();
// The knockout match list of the current season, or of `season`.
void KnockoutList(std::optional<int32_t> season = std::nullopt);
// Takes no season: unlike KnockoutList() it offers no way to ask for a particular one.
void QualifyingList();
}  // namespace GuildWarPopUps
