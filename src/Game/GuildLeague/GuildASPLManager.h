#pragma once
// The guild league's state and its requests, made from the guild battle core (Game/GuildBattle/GuildBattleHolder.h)
// with the league's table; what is the league's own is here: its history, its sign-up rule, its team change by
// number, its hall of fame and its replay. The holder keeps the last reply of each request: the season, the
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
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/GuildBattle/GuildBattleHolder.h"
#include "Game/GuildLeague/GuildASPLEnums.h"
#include "Game/GuildLeague/GuildASPLUtils.h"
#include "GuildASPLProtocol.pb.h"
#include "engine/core/Callback.h"

struct GuildASPLTraits {
    using Info = ProtoMessage::MsgGuildASPLInfo;
    using LoginResult = ProtoMessage::MsgGuildASPLLoginResult;
    using Season = ProtoMessage::MsgGuildASPLSeasonInfo;
    using Guild = ProtoMessage::MsgGuildASPLGuildInfo;
    using Member = ProtoMessage::MsgGuildASPLMemberInfo;
    using MemberList = ProtoMessage::MsgGuildASPLMemberInfoList;
    using Opponent = ProtoMessage::MsgGuildASPLOpponentInfo;
    using RankList = ProtoMessage::MsgGuildASPLQualifyingRankInfoList;
    using PK = ProtoMessage::MsgGuildASPLPKInfo;
    using PKList = ProtoMessage::MsgGuildASPLPKInfoList;
    using Guess = ProtoMessage::MsgGuildASPLGuessInfo;
    using GuessList = ProtoMessage::MsgGuildASPLGuessInfoList;
    using RoundInfo = ProtoMessage::MsgGuildASPLPKRoundInfo;
    // Login after the guild level gate (4) only; a held bracket is asked for again after 30 s; a login without
    // info clears what is held; qualifying matches (step 0) are kept apart from the bracket, whose final shares
    // their number 0; a cached match counts only while it carries its report.
    static constexpr GuildBattle::HolderConfig kConfig{
        "lobby/out/gulld_aspl_", "guild_aspl", 30, 4, 0, true, true, true};
};

class GuildASPLManager : public GuildBattle::HolderCore<GuildASPLTraits> {
  public:
    // The holder's bus.
    static constexpr int UPDATE_GUILD_ASPL_INFO = GuildBattle::UPDATE_INFO;
    static constexpr int UPDATE_GUILD_ASPL_MEMBER_INFO_LIST = GuildBattle::UPDATE_MEMBER_INFO_LIST;
    static constexpr int UPDATE_GUILD_ASPL_QUALIFYING_RANK_INFO = GuildBattle::UPDATE_QUALIFYING_RANK_INFO;
    static constexpr int UPDATE_GUILD_ASPL_SIGN_UP = GuildBattle::UPDATE_SIGN_UP;
    static constexpr int UPDATE_GUILD_ASPL_FIGHTING_PK_INFO = GuildBattle::UPDATE_FIGHTING_PK_INFO;
    static constexpr int UPDATE_GUILD_ASPL_PK_LIST = GuildBattle::UPDATE_PK_LIST;
    static constexpr int UPDATE_GUILD_ASPL_LAST_SEASON_PK_LIST = GuildBattle::UPDATE_LAST_SEASON_PK_LIST;
    static constexpr int UPDATE_GUILD_ASPL_MING_REN_TANG = GuildBattle::UPDATE_MING_REN_TANG;
    static constexpr int UPDATE_GUILD_ASPL_GUESS_INFO = GuildBattle::UPDATE_GUESS_INFO;
    static constexpr int UPDATE_GUILD_ASPL_OPPONENT_INFO = GuildBattle::UPDATE_OPPONENT_INFO;
    static constexpr int UPDATE_GUILD_ASPL_QULIFYING_PK_LIST = GuildBattle::UPDATE_QULIFYING_PK_LIST;
    static constexpr int POP_GUILD_ASPL_SCENE_FROM_FIGHT_SCENE = GuildBattle::POP_SCENE_FROM_FIGHT_SCENE;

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

    using PkInfo = ProtoMessage::MsgGuildASPLPKInfo;

    static GuildASPLManager& getInstance();

    // After login: the red dots follow the season and the guesses, and the login request goes out quietly.
    void Initialize();

    bool if_can_sign_up = false;
    // The guild's best and previous rank; absent when the last info reply had none.
    std::shared_ptr<ProtoMessage::MsgGuildASPLHistoryInfo> history =
        std::make_shared<ProtoMessage::MsgGuildASPLHistoryInfo>();
    int32_t rank_condition = kDefaultRankCondition;

    // The step of the season, or -1 without one.
    int32_t step() const { return season ? season->step() : -1; }
    const PkInfo* FindPk(int32_t pk_no) const { return pk_maps.find(pk_no); }

    // In a guild of the league's sign-up level, both gates open, a season in sign-up that has started, the
    // server allowing it, not yet entered.
    bool CanSignUp() const;

    // no: the team, 1 or 2; team: its hero config ids joined by "|".
    void RequestChangeUserTeam(int32_t no, const std::string& team, int64_t fight_value);
    // One season's hall of fame (0: the latest), told with UPDATE_GUILD_ASPL_MING_REN_TANG.
    void ReqeustMingRenTang(int32_t season_select);

    void SetAttackerAndDefender(const std::string& attacker_name, const std::string& defender_name) {
        SetMemberName(attacker_name, defender_name);
    }
    // The cached, qualifying or knockout match of the id; null for none or an empty id.
    const PkInfo* GetGuildASPLPkInfo(const std::string& pk_id) const;
    void PopGuildASPLSceneFromFightScene() { PopSceneFromFightScene(); }

    // Reply handling, also the tests' and the gallery's way in.
    void _OnGetGuildASPLInfo(const ProtoMessage::MsgGuildASPLInfo* info) { applyInfo(info); }
    void _OnGuessInfo(const ProtoMessage::MsgGuildASPLGuessInfoList& reply) { storeGuesses(reply); }
    void _Clear();

    // Texts of the league card on the PvP entrance, in the sign-up step.
    std::string GetEnterTitle() const;
    std::string GetColddownDesc() const;
    std::string GetColddownText() const;

  protected:
    void onInfo(const ProtoMessage::MsgGuildASPLInfo& info) override;
    void onAbsentInfo() override { history = nullptr; }
    void onLogin(const ProtoMessage::MsgGuildASPLLoginResult& reply) override;
    void onDevDone() override { RequestLogin(); }
    void openFightScene(const PkInfo& match) override;

  private:
    GuildASPLManager();
    void _UpdateRedDot(const engine::Any&);
    int32_t _SecondsLeft() const;
    bool _initialized = false;
};
