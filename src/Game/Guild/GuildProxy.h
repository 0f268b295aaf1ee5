#pragma once
// The player's guild: the guild record, the player's own member record, the member list and the last
// joinable and ranked guild lists. It stores the replies of the guild requests and the two guild pushes, keeps
// the guild red dots current, and tells the screens about every change through the named events below
// (screens add a handler when shown and remove it when hidden).
//
//   GuildProxy& guild = GuildProxy::getInstance();
//   if (guild.IfInGuild()) show(guild.Guild()->name());
//   guild.OnLoadGuildSuc.add({this, &MyScreen::redraw});

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GuildProtocol.pb.h"
#include "engine/core/Any.h"
#include "engine/core/Object.h"
#include "engine/ui/Event.h"

namespace Tavrel {
class NetData;
}

enum class GuildMemberPostion : int32_t {
    GUILD_MEMBER_POSTION__NORMAL = 0,
    GUILD_MEMBER_POSTION__VICE_LEADER = 1,
    GUILD_MEMBER_POSTION__LEADER = 2,
};

class GuildProxy : public engine::Object {
  public:
    using Guild_t = std::shared_ptr<ProtoMessage::MsgGuildModel>;
    using Member_t = std::shared_ptr<ProtoMessage::MsgGuildMemberModel>;
    static constexpr int32_t kLeader = 2;
    static constexpr int32_t kViceLeader = 1;
    static constexpr int32_t kNormal = 0;
    static constexpr int32_t kDungeonOpenSeconds = 86400;

    static GuildProxy& getInstance();

    engine::Event<> OnLoadGuildSuc;
    engine::Event<> OnLoadGuildFai;
    engine::Event<> OnGetGuildListSuc;
    engine::Event<> OnSearchGuildListSuc;
    engine::Event<> OnCreateGuildSuc;
    engine::Event<> OnJoinGuildSuc;
    engine::Event<> OnLeaveGuildSuc;
    // A request came back saying the player was removed from the guild or has left it.
    engine::Event<> OnNoLongerMember;
    engine::Event<> OnEditAnnouncementSuc;
    engine::Event<const std::string&> OnEditMailContentSuc;
    engine::Event<> OnSendMailSuc;
    engine::Event<> OnEditFightValueSuc;
    engine::Event<> OnGetRankSuc;
    engine::Event<const ProtoMessage::MsgGuildSignInResult&> OnSignUpSuc;
    engine::Event<> OnGetMemberListSuc;
    engine::Event<const ProtoMessage::MsgGuildKickOutResult&> OnRemoveMemberSuc;
    engine::Event<const ProtoMessage::MsgGuildSetMemberPositionResult&> OnSetMemberPositionSuc;
    engine::Event<> OnNotifyBeKickOut;
    engine::Event<> OnOpenDungenSuc;
    engine::Event<> OnChangeGuildEmblemSuc;
    engine::Event<const ProtoMessage::MsgGuildModel&> OnGetGuildBasicInfo;

    // The push handlers, the red-dot listeners and the holder's own load handler; once, at login.
    void initialize();

    const Guild_t& Guild() const { return _guild; }
    const Member_t& Self() const { return _self; }
    // The stored member list, or a fresh empty one that is not stored.
    std::vector<Member_t> Members() const;
    bool hasMembers() const { return _members.has_value(); }
    const std::optional<std::vector<ProtoMessage::MsgGuildSimpleModel>>& JoinGuilds() const { return _join_guilds; }
    const std::optional<std::vector<ProtoMessage::MsgGuildRankModel>>& RankGuilds() const { return _rank_guilds; }
    bool IfInGuild() const { return _guild && _self; }
    bool IsLeader() const { return _self && _self->postion() == kLeader; }
    bool IsLeaderOrViceLeader() const { return _self && _self->postion() != kNormal; }
    // The emblem id: 0 without a guild or with an empty or non-numeric logo.
    int32_t Logo() const;
    // Not signed in today, and guilds are open at the player's level.
    bool CanSignUp() const;
    // The dungeon was last opened more than a day ago.
    bool IsGuildDungeonNeedOpen() const;
    bool GuildDungeonOpenRedDot() const;
    // The id of the player's guild, none without one (for the features that compare guild ids).
    std::optional<std::string> myGuildId() const;

    void SetGuild(const ProtoMessage::MsgGuildModel& guild);
    void SetData(const ProtoMessage::MsgMyGuildModelResult& result);
    Member_t GetMember(const std::string& uid) const;
    void RemoveMemberByUid(const std::string& uid);
    void SetContribution(int32_t count);
    void SetSeftGuildMember(const ProtoMessage::MsgGuildMemberModel& self);
    void SetMemmers(const std::vector<ProtoMessage::MsgGuildMemberModel>& members);
    // Forgets the guild, the own record and the member list; the joinable and ranked lists stay.
    void Clear();
    void ClearRankList();
    // The members panel's order: own entry, officers, ordinary members, each group sorted by the column.
    std::vector<Member_t> GetMemberListSortBy(const std::string& col, const std::string& orderby) const;
    bool haveSignInRewardOrisInBossBattle() const;

    void CheckRedPoint(const engine::Any& = {});
    // The red dots of other features that hang on the player's guild (Game/Guild/GuildHooks.h).
    void CheckMembershipRedDots();

    // Requests; each stores its reply and fires its event (see GuildCommand for the forms).
    void loadGuild();
    void getGuildList();
    void searchGuild(int32_t num_id);
    void getRank();
    void searchRank(int32_t num_id);
    void createGuild(const std::string& name, const std::string& announcement);
    void joinGuild(const std::string& gid);
    void leaveGuild();
    void editAnnouncement(const std::string& announcement);
    void editFightValueLimit(int32_t limit);
    void sendMail(const std::string& content);
    void signUp();
    void getMemberList();
    void removeMember(const std::string& uid);
    void setMemberPosition(const std::string& uid, int32_t position);
    void changeGuildName(const std::string& name);
    void openDungeon();
    void changeGuildEmblem(int32_t emblem_id);
    void getGuildBasicInfo(const std::string& gid);

    // Reply and push handling, public for the tests.
    void onLoadReply(const ProtoMessage::MsgMyGuildModelResult& result);
    void onMemberPostionChange(const std::string& payload);
    void onBeKickOut(const std::string& payload);

  private:
    GuildProxy() = default;
    void _OnLoadGuildSuc();
    void _OnMemberPostionChange(Tavrel::NetData& data);
    void _OnNotifyBeKickOut(Tavrel::NetData& data);
    void _StoreMemberList(const google::protobuf::RepeatedPtrField<ProtoMessage::MsgGuildMemberModel>& list,
                          bool sorted);
    bool _initialized = false;

    Guild_t _guild;
    Member_t _self;
    std::optional<std::vector<Member_t>> _members;
    std::optional<std::vector<ProtoMessage::MsgGuildSimpleModel>> _join_guilds;
    std::optional<std::vector<ProtoMessage::MsgGuildRankModel>> _rank_guilds;
};
