#pragma once
// The panels of the guild scene and their rows. Each panel adds its handlers to the guild holder's events when
// shown and removes them when hidden, so a reply that arrives while a panel is hidden does not redraw it.

#include <string>
#include <vector>

#include "GuildMemberArrgtUITplGen.h"
#include "GuildProtocol.pb.h"
#include "GuildRankArrgtUITplGen.h"
#include "JoinGuildArrgtUITplGen.h"
#include "PanelGuildAdminUITplGen.h"
#include "PanelGuildCreateUITplGen.h"
#include "PanelGuildJoinUITplGen.h"
#include "PanelGuildMainUITplGen.h"
#include "PanelGuildMembersUITplGen.h"
#include "PanelGuildRankUITplGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

class GuildCompetitionBlock;

// The guild's card, the daily sign-in rewards, the dungeon block and the two competition blocks.
class PanelGuildMainUITpl : public UICodeGenerate::PanelGuildMainUITplGen {
  public:
    static constexpr int kGuildWarFaqId = 166694;
    static constexpr int kGuildAppleFaqId = 170020;

    void OnShow() override;
    void OnHide() override;
    void UpdateInfo();
    // The competition blocks that other features bind (Game/Guild/widgets/GuildMainBlocks.h); null while none is.
    GuildCompetitionBlock* warBlock() const { return _war_block; }
    GuildCompetitionBlock* appleBlock() const { return _apple_block; }

  protected:
    void _OnClickButton_guild_member_manage() override;
    void _OnClickButton_change_emblem() override;
    void _OnClickButton_shop() override;
    void _OnClickButton_dungeon_open() override;
    void _OnClickButton_dungeon_enter() override;
    void _OnClickButton_dungeon_rank() override;
    void _OnClickButton_help_guild_war() override;
    void _OnClickButton_guild_war() override;
    void _OnClickButton_help_guild_apple() override;
    void _OnClickButton_guild_apple() override;

  private:
    void _UpdateDungeonInfo();
    void _UpdateEmblem();
    void _OnUpdateTime();
    void _OnUpdateGuildDungeonTime();
    void OnSignUpSuc(const ProtoMessage::MsgGuildSignInResult& result);
    void OnOpenDungenSuc();
    void OnLoadGuildSuc();
    void _UpdateGuildDungeonInfo(const engine::Any&);
    bool _blocks_bound = false;
    GuildCompetitionBlock* _war_block = nullptr;
    GuildCompetitionBlock* _apple_block = nullptr;
};

class JoinGuildArrgtUITpl : public engine::FreshCloneable<JoinGuildArrgtUITpl, UICodeGenerate::JoinGuildArrgtUITplGen> {
  public:
    void SetItemInfo(const ProtoMessage::MsgGuildSimpleModel& guild);
    const std::string& gid() const { return _gid; }

  protected:
    void _OnClickButton_guild_join() override;

  private:
    std::string _gid;
};

// Guilds to join, with a search by guild number.
class PanelGuildJoinUITpl : public UICodeGenerate::PanelGuildJoinUITplGen {
  public:
    void OnBind() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    std::vector<JoinGuildArrgtUITpl*> rows() const { return _pool.GetActive(kGroup); }

  protected:
    void _OnClickButton_guild_search() override;
    void _OnClickButton_guild_refresh() override;

  private:
    static constexpr int kGroup = 1;
    void OnGetGuildListSuc();
    void OnJoinGuildSuc();
    Tavrel::SceneObjectPool<JoinGuildArrgtUITpl> _pool;
};

class PanelGuildCreateUITpl : public UICodeGenerate::PanelGuildCreateUITplGen {
  public:
    void OnShow() override;
    void OnHide() override;
    void RefreshUI();

  protected:
    void _OnClickButton_create() override;

  private:
    void OnCreateGuildSuc();
};

class GuildRankArrgtUITpl : public engine::FreshCloneable<GuildRankArrgtUITpl, UICodeGenerate::GuildRankArrgtUITplGen> {
  public:
    void SetItemInfo(const ProtoMessage::MsgGuildRankModel& model);

  protected:
    void _OnClickButton_name() override;

  private:
    ProtoMessage::MsgGuildRankModel _model;
};

// The guild ranking, with a search by guild number; a guild's name opens its card.
class PanelGuildRankUITpl : public UICodeGenerate::PanelGuildRankUITplGen {
  public:
    void OnBind() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    std::vector<GuildRankArrgtUITpl*> rows() const { return _pool.GetActive(kGroup); }

  protected:
    void _OnClickButton_guild_search() override;
    void _OnClickButton_guild_refresh() override;

  private:
    static constexpr int kGroup = 1;
    void OnGetRankSuc();
    void OnGetGuildBasicInfoSuc(const ProtoMessage::MsgGuildModel& guild);
    void OnJoinGuildSuc();
    Tavrel::SceneObjectPool<GuildRankArrgtUITpl> _pool;
};

class GuildMemberArrgtUITpl
    : public engine::FreshCloneable<GuildMemberArrgtUITpl, UICodeGenerate::GuildMemberArrgtUITplGen> {
  public:
    void SetInfo(const ProtoMessage::MsgGuildMemberModel& member);
    const std::string& member_uid() const { return _member_uid; }

  protected:
    void _OnClickButton_member_setting() override;

  private:
    std::string _member_uid;
};

// The members, sorted by a column the player picks; each row opens the member's card.
class PanelGuildMembersUITpl : public UICodeGenerate::PanelGuildMembersUITplGen {
  public:
    void OnBind() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    void RefreshUI();
    const std::string& sortCol() const { return _sort_col; }
    const std::string& sortOrder() const { return _sort_orderby; }
    std::vector<GuildMemberArrgtUITpl*> rows() const { return _pool.GetActive(kGroup); }

  protected:
    void _OnClickToggle_fight_value(bool on) override;
    void _OnClickToggle_contribution(bool on) override;
    void _OnClickToggle_status(bool on) override;

  private:
    static constexpr int kGroup = 1;
    void _Sort(bool on, const char* col);
    void OnGetMemberListSuc();
    void OnRemoveMemberSuc(const ProtoMessage::MsgGuildKickOutResult&);
    void OnSetMemberPositionSuc(const ProtoMessage::MsgGuildSetMemberPositionResult&);
    Tavrel::SceneObjectPool<GuildMemberArrgtUITpl> _pool;
    std::string _sort_col = "contribution";
    std::string _sort_orderby = "desc";
};

// The leader's tab: name, join condition, announcement and the guild mail.
class PanelGuildAdminUITpl : public UICodeGenerate::PanelGuildAdminUITplGen {
  public:
    void OnShow() override;
    void OnHide() override;
    void RefreshUI();
    void SetMailText(const std::string& text);

  protected:
    void _OnClickButton_guild_announcement() override;
    void _OnClickButton_guild_join_condition() override;
    void _OnClickButton_guild_mail_content() override;
    void _OnClickButton_guild_name() override;
    void _OnClickButton_guild_rename() override;
    void _OnClickButton_send_mail() override;

  private:
    void OnSendMailSuc();
};

// Presence of a member: "online", offline minutes (green), hours or days (red).
struct GuildPresence {
    std::string text;
    bool green = false;
};
GuildPresence guildPresence(bool online, int32_t offline_time, int32_t now);
