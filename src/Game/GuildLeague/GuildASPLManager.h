#pragma once
// The guild league's state and its requests. The holder keeps the last reply of each request: the season, the
// guild's and the player's own entries and the guild's history (one info reply replaces all four), the guild's
// lineup, the current qualifying match, the qualifying and knockout matches, the guesses, and the matches
// fetched with their reports. Each reply is told on the holder's own bus by one of the codes below; a screen
// attaches while it is shown and asks for what it shows on every show. The league has no push.
//
//   auto& league = GuildASPLManager::getInstance();
//   league.observer.attach(GuildASPLManager::UPDATE_GUILD_ASPL_PK_LIST, {this, &Panel::_UpdateInfo}, false);
//   league.RequestPKList();  // from memory within 30 s of the last list that held a bracket
//
// Nothing refreshes on a timer: the season comes with the login, sign-up and team-change replies and with
// the developer command's fresh login.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/GuildLeague/GuildASPLEnums.h"
#include "Game/GuildLeague/GuildASPLUtils.h"
#include "GuildASPLProtocol.pb.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "framework/core/Observer.h"

namespace engine {
class Text;
}

class GuildASPLManager : public engine::Object {
  public:
    // The holder's bus.
    static constexpr int UPDATE_GUILD_ASPL_INFO = 1;
    static constexpr int UPDATE_GUILD_ASPL_MEMBER_INFO_LIST = 2;
    static constexpr int UPDATE_GUILD_ASPL_QUALIFYING_RANK_INFO = 3;  // carries the MsgGuildASPLQualifyingRankInfoList
    static constexpr int UPDATE_GUILD_ASPL_SIGN_UP = 4;
    static constexpr int UPDATE_GUILD_ASPL_FIGHTING_PK_INFO = 5;
    static constexpr int UPDATE_GUILD_ASPL_PK_LIST = 6;
    static constexpr int UPDATE_GUILD_ASPL_LAST_SEASON_PK_LIST = 7;  // carries the MsgGuildASPLPKInfoList
    static constexpr int UPDATE_GUILD_ASPL_MING_REN_TANG = 8;        // carries the MsgGuildASPLMingRenTangInfo
    static constexpr int UPDATE_GUILD_ASPL_GUESS_INFO = 9;
    static constexpr int UPDATE_GUILD_ASPL_OPPONENT_INFO = 10;  // carries the MsgGuildASPLOpponentInfo
    static constexpr int UPDATE_GUILD_ASPL_QULIFYING_PK_LIST = 11;
    static constexpr int POP_GUILD_ASPL_SCENE_FROM_FIGHT_SCENE = 12;

    static constexpr int kPkListThrottleSeconds = 30;
    static constexpr int kDefaultRankCondition = 32;
    static constexpr const char* kRedDotSignUp = "GUILD_ASPL_SIGN_UP";

    // The two lineups of the preview: the opponent's and the player's guild's.
    struct PreviewMember {
        PreviewMember() = default;
        PreviewMember(ProtoMessage::MsgGuildASPLOpponentInfo opponent,
                      std::vector<ProtoMessage::MsgGuildASPLMemberInfo> owner)
            : opponent_info(std::move(opponent)), owner_list(std::move(owner)) {}
        ProtoMessage::MsgGuildASPLOpponentInfo opponent_info;
        std::vector<ProtoMessage::MsgGuildASPLMemberInfo> owner_list;
    };

    // The player of one side of a member duel; only the name is shown.
    struct UserBasicInfo {
        std::string name;
    };

    using PkInfo = ProtoMessage::MsgGuildASPLPKInfo;
    using PlayAction = std::function<void(const PkInfo&)>;

    static GuildASPLManager& getInstance();

    // After login: the red dots follow the season and the guesses, and the login request goes out quietly.
    void Initialize();

    bool if_can_sign_up = false;
    std::shared_ptr<ProtoMessage::MsgGuildASPLSeasonInfo> season;
    std::shared_ptr<ProtoMessage::MsgGuildASPLGuildInfo> guild;
    std::shared_ptr<ProtoMessage::MsgGuildASPLMemberInfo> member;
    std::vector<ProtoMessage::MsgGuildASPLMemberInfo> member_list;  // by sequence
    std::shared_ptr<PkInfo> pk;                                     // the guild's current qualifying match
    std::vector<PkInfo> qualifying_pk_list;                         // in reply order
    // Knockout matches by bracket number, in the order the numbers first came in the last list.
    std::vector<std::pair<int32_t, PkInfo>> pk_maps;
    std::vector<ProtoMessage::MsgGuildASPLGuessInfo> guess_list;
    std::shared_ptr<ProtoMessage::MsgGuildASPLHistoryInfo> history =
        std::make_shared<ProtoMessage::MsgGuildASPLHistoryInfo>();
    bool pk_empty = false;
    int32_t rank_condition = kDefaultRankCondition;
    Observer observer;
    UserBasicInfo _attacker, _defender;

    // The step of the season, or -1 without one.
    int32_t step() const { return season ? season->step() : -1; }
    const PkInfo* FindPk(int32_t pk_no) const;

    bool HasSignUp() const { return static_cast<bool>(member); }
    bool CanSignUp() const;
    bool CanGuess() const;
    bool NeedRequest() const;

    void RequestLogin();
    void RequestInfo();
    void ReqeustInfoByInterval(int32_t interval);
    // team: the hero config ids joined by "|".
    void RequestSignUp(const std::string& team, int64_t fight_value);
    void RequestChangeUserTeam(int32_t no, const std::string& team, int64_t fight_value);
    void RequestGetMemberList();
    void RequestAutoSetPosition();
    void RequestChangePosition(const std::string& target_uid);
    void RequestRemoveUser(const std::string& target_uid);
    void RequestQualifyingRank();
    void RequestFightingPKInfo();
    void RequestPKList();
    void RequestLastSeasonPKList(int32_t season);
    void RequestGuessInfo();
    void RequestGuess(const std::string& pk_id, const std::string& guess_winner);
    void ReqeustMingRenTang(int32_t season_select);
    // Plays the match with its report: from the cache when it was fetched with one, else fetched first.
    void RequestGetGuildPKInfo(const std::string& pk_id, PlayAction play);
    void RequestOpponentInfo();
    void RequestGetMemberPKReport(const std::string& report_id);
    void Dev(const std::string& cmd, const std::string& data);

    void SetAttackerAndDefender(const std::string& attacker_name, const std::string& defender_name);
    // The cached, qualifying or knockout match of the id; null for none or an empty id.
    const PkInfo* GetGuildASPLPkInfo(const std::string& pk_id) const;
    void PopGuildASPLSceneFromFightScene();

    // Reply handling, also the stand-in's and the gallery's way in.
    void _OnGetGuildASPLInfo(const ProtoMessage::MsgGuildASPLInfo* info);
    void _OnLogin(const ProtoMessage::MsgGuildASPLLoginResult& reply);
    void _OnMemberList(const ProtoMessage::MsgGuildASPLMemberInfoList& reply);
    void _OnGuessInfo(const ProtoMessage::MsgGuildASPLGuessInfoList& reply);
    void _OnPkList(const ProtoMessage::MsgGuildASPLPKInfoList& reply);
    void GetMemberPKReportSucc(const ProtoMessage::MsgGuildASPLPKRoundInfo& reply);
    void _Clear();

    // Texts of the league card on the PvP entrance, in the sign-up step.
    std::string GetEnterTitle() const;
    std::string GetColddownDesc() const;
    std::string GetColddownText() const;
    // Both names white, the player's own guild orange on whichever side it stands.
    static void SetGuildNameColor(const PkInfo& pk, engine::Text* text_guild_name_1, engine::Text* text_guild_name_2);

    // The process's match cache, for tests.
    const std::map<std::string, PkInfo>& fetchedMatches() const { return _dic_guild_aspl_pk_info; }

  private:
    GuildASPLManager() = default;
    void _UpdateRedDot(const engine::Any&);
    int32_t _SecondsLeft() const;

    std::map<std::string, PkInfo> _dic_guild_aspl_pk_info;
    int32_t _last_season_request_timestamp = 0;
    int32_t _last_pk_list_request_time = 0;
    bool _initialized = false;
};
