#pragma once
// The guild war's state: the season, the player's guild entry and own entry, the season settings, the guild's
// signed-up members, the bracket, the guesses and the matches fetched for replay; and every guild-war request.
// The holder is the guild battle core (Game/GuildBattle/GuildBattleHolder.h) made with the guild war's table;
// what is the guild war's own is here: its settings, its sign-up rule, its team change, its qualifying list, its
// hall of fame and its replay. Each stored reply is told on the holder's own bus (codes below).
//
//   GuildWarMananger::getInstance().RequestSignUp("1001|1002|1003|1004|1005|1006", fight_value);

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/GuildBattle/GuildBattleHolder.h"
#include "Game/GuildWar/GuildWarScreens.h"
#include "GuildWarProtocol.pb.h"
#include "engine/core/Callback.h"

struct GuildWarTraits {
    using Info = ProtoMessage::MsgGuildWarInfo;
    using LoginResult = ProtoMessage::MsgGuildWarLoginResult;
    using Season = ProtoMessage::MsgGuildWarSeasonInfo;
    using Guild = ProtoMessage::MsgGuildWarGuildInfo;
    using Member = ProtoMessage::MsgGuildWarMemberInfo;
    using MemberList = ProtoMessage::MsgGuildWarMemberInfoList;
    using Opponent = ProtoMessage::MsgGuildWarOpponentInfo;
    using RankList = ProtoMessage::MsgGuildWarQualifyingRankInfoList;
    using PK = ProtoMessage::MsgGuildWarPKInfo;
    using PKList = ProtoMessage::MsgGuildWarPKInfoList;
    using Guess = ProtoMessage::MsgGuildWarGuessInfo;
    using GuessList = ProtoMessage::MsgGuildWarGuessInfoList;
    using RoundInfo = ProtoMessage::MsgGuildWarPKRoundInfo;
    // Login after the guild (4) and guild war (31) level gates; a held bracket is asked for again after 10 s; a
    // login without info keeps what is held.
    static constexpr GuildBattle::HolderConfig kConfig{
        "lobby/out/guild_war_", "guild_war", 10, 4, 31, false, false, false};
};

class GuildWarMananger : public GuildBattle::HolderCore<GuildWarTraits> {
  public:
    static constexpr int UPDATE_GUILD_WAR_INFO = GuildBattle::UPDATE_INFO;
    static constexpr int UPDATE_GUILD_WAR_MEMBER_INFO_LIST = GuildBattle::UPDATE_MEMBER_INFO_LIST;
    static constexpr int UPDATE_GUILD_WAR_QUALIFYING_RANK_INFO = GuildBattle::UPDATE_QUALIFYING_RANK_INFO;
    static constexpr int UPDATE_GUILD_WAR_SIGN_UP = GuildBattle::UPDATE_SIGN_UP;
    static constexpr int UPDATE_GUILD_WAR_FIGHTING_PK_INFO = GuildBattle::UPDATE_FIGHTING_PK_INFO;
    static constexpr int UPDATE_GUILD_WAR_PK_LIST = GuildBattle::UPDATE_PK_LIST;
    static constexpr int UPDATE_GUILD_WAR_LAST_SEASON_PK_LIST = GuildBattle::UPDATE_LAST_SEASON_PK_LIST;
    static constexpr int UPDATE_GUILD_WAR_MING_REN_TANG = GuildBattle::UPDATE_MING_REN_TANG;
    static constexpr int UPDATE_GUILD_WAR_GUESS_INFO = GuildBattle::UPDATE_GUESS_INFO;
    static constexpr int UPDATE_GUILD_WAR_OPPONENT_INFO = GuildBattle::UPDATE_OPPONENT_INFO;
    static constexpr int UPDATE_GUILD_WAR_QULIFYING_PK_LIST = GuildBattle::UPDATE_QULIFYING_PK_LIST;
    static constexpr int POP_GUILD_WAR_SCENE_FROM_FIGHT_SCENE = GuildBattle::POP_SCENE_FROM_FIGHT_SCENE;

    using FightData = GuildWarFightData;
    using PreviewMember = GuildWarPreviewMember;

    static GuildWarMananger& getInstance();
    // After login: the season and the guesses, quietly, once guilds and the guild war are open.
    void Initialize();

    // The season's settings; a sign-up limit of 8 until a reply carries them.
    ProtoMessage::MsgGuildWarSetting setting;

    // In a guild of the sign-up level, both gates open, a season in sign-up that has started, not yet entered.
    bool CanSignUp() const;
    // Post the sign-up and the guessing red dots; the holder's own codes and the guild's changes ask again.
    void CheckSignUpRedDot(const engine::Any& = {});
    void CheckGuessRedDot(const engine::Any& = {});

    // team: the lineup's hero config ids joined by "|".
    void RequestChangeUserTeam(const std::string& team, int64_t fight_value);
    // One season's qualifying matches, told with UPDATE_GUILD_WAR_QULIFYING_PK_LIST.
    void RequestQualifyingPKList(int32_t season_no);
    // One season's hall of fame, told with UPDATE_GUILD_WAR_MING_REN_TANG.
    void ReqeustMingRenTang(int32_t season_no);
    // The match held for replay, or null: for an id not held the match is fetched and its replay opens.
    const ProtoMessage::MsgGuildWarPKInfo* GetGuildWarPkInfo(const std::string& pk_id);
    void OpenGuildWarFightUIScene(const ProtoMessage::MsgGuildWarPKInfo& info);
    void PopGuildWarSceneFromFightScene() { PopSceneFromFightScene(); }

    // The battle log's duel link: stops the open replay's round chain before the duel opens. The replay scene
    // installs `skip_replay` while it is shown.
    void SkipReplay() {
        if (skip_replay) skip_replay();
    }
    engine::Callback<void()> skip_replay;

  protected:
    void onInfo(const ProtoMessage::MsgGuildWarInfo& info) override;
    void openFightScene(const ProtoMessage::MsgGuildWarPKInfo& match) override { OpenGuildWarFightUIScene(match); }

  private:
    GuildWarMananger();
};
