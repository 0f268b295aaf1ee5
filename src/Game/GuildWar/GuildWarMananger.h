#pragma once
// The guild war's state: the season, the player's guild entry, the player's own entry and the season
// settings, the player's guesses, and the info and sign-up requests. Each stored reply is told on the
// holder's own bus: UPDATE_GUILD_WAR_INFO after an info reply, UPDATE_GUILD_WAR_SIGN_UP after a sign-up (behind
// the info), UPDATE_GUILD_WAR_GUESS_INFO after the guesses. The bracket, the match lists and the replays are
// still to come.
//
//   GuildWarMananger::getInstance().RequestSignUp("1001|1002|1003|1004|1005|1006", fight_value);

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GuildWarProtocol.pb.h"
#include "engine/core/NotBuiltYet.h"
#include "engine/core/Object.h"
#include "framework/core/Observer.h"

class GuildWarMananger : public engine::Object {
  public:
    static constexpr int UPDATE_GUILD_WAR_INFO = 1;
    static constexpr int UPDATE_GUILD_WAR_SIGN_UP = 4;
    static constexpr int UPDATE_GUILD_WAR_GUESS_INFO = 9;

    static GuildWarMananger& getInstance();
    // After login: the season and the guesses, quietly, once guilds and the guild war are open.
    void Initialize();

    ProtoMessage::MsgGuildWarSetting setting;
    std::shared_ptr<ProtoMessage::MsgGuildWarSeasonInfo> season;
    std::shared_ptr<ProtoMessage::MsgGuildWarGuildInfo> guild;
    std::shared_ptr<ProtoMessage::MsgGuildWarMemberInfo> member;
    std::vector<ProtoMessage::MsgGuildWarGuessInfo> guess_list;
    bool pk_empty = false;
    Observer observer;

    bool HasSignUp() const { return static_cast<bool>(member); }
    // In a guild of the sign-up level, both gates open, a season in sign-up that has started, not yet entered.
    bool CanSignUp() const;
    // A knockout step with matches and no guess of this step made yet.
    bool CanGuess() const;

    void RequestLogin();
    void RequestInfo();
    // team: the lineup's hero config ids joined by "|".
    void RequestSignUp(const std::string& team, int64_t fight_value);
    void applyInfo(const ProtoMessage::MsgGuildWarInfo& info);

    // Tells the open replay scene to skip to its result.
    void SkipReplay() { NotBuiltYet("guild war"); }
    void SetMemberName(const std::string& attacker, const std::string& defender) { NotBuiltYet("guild war"); }
    void RequestGetMemberPKReport(const std::string& report_id) { NotBuiltYet("guild war"); }
    // A developer command for the guild war.
    void Dev(const std::string& command, const std::string& param) { NotBuiltYet("guild war"); }

  private:
    GuildWarMananger();
};
