/*
 * Test records are written as text fragments that a test joins and parses into one info reply,
 * while match records are filled field by field. The fragments cover separate parts of the reply,
 * so season(3) + kGuild + kMember parses into one message. The sum has to begin with season(),
 * whose std::string makes the two char pointers addable.
 */
#pragma once
// The league tests' world: the guild competitions' world with the league's layouts, and the league records the
// sample world's replies carry.

#include "Game/GuildBattle/tests/CompetitionKit.h"
#include "Game/GuildLeague/GuildASPLManager.h"
#include "GuildASPLProtocol.pb.h"
#include "framework/core/TimeUtil.h"

namespace leaguetest {
using namespace competitiontest;

inline GuildASPLManager& league() { return GuildASPLManager::getInstance(); }

// Times are offsets in seconds from the moment of the call: by default the season began 3600 ago
// and its next step is 7500 ahead.
inline std::string season(int32_t step, int32_t start_offset = -3600) {
    const int32_t now = Tavrel::TimeUtil::now();
    return "season_info { season: 5 step: " + std::to_string(step) +
           " start_time: " + std::to_string(now + start_offset) +
           " next_step_time: " + std::to_string(now + 7200 + 300) + " pre_season: 4 }";
}

inline const char* kGuild =
    "guild_info { gid: \"g-1001\" guild_name: \"Dawnguard\" guild_logo: \"1\" sign_up_count: 5 }";
inline const char* kMember =
    "member_info { uid: \"7\" user_name: \"Alden\" team1: \"1000|1001|1002|1007|1008|1003\" "
    "team2: \"1004|1005\" sequence: 1 }";

inline MsgGuildASPLInfo info(const std::string& text) { return parsed<MsgGuildASPLInfo>(text); }

// The id joins number, step and both guild ids, so 1111, 5, g-1001 and g-2001 give
// pk-1111-5g-1001g-2001. An empty guild id leaves that side's name empty too.
inline MsgGuildASPLPKInfo match(int32_t pk_no, int32_t step, const std::string& attack, const std::string& defend,
                                int32_t status = 0, const std::string& winner = "") {
    MsgGuildASPLPKInfo pk;
    pk.set_pk_id("pk-" + std::to_string(pk_no) + "-" + std::to_string(step) + attack + defend);
    pk.set_pk_no(pk_no);
    pk.set_step(step);
    pk.set_attack_guild_id(attack);
    pk.set_attack_guild_name(attack.empty() ? "" : "Guild " + attack);
    pk.set_defend_guild_id(defend);
    pk.set_defend_guild_name(defend.empty() ? "" : "Guild " + defend);
    pk.set_status(status);
    pk.set_winner(winner);
    return pk;
}

class LeagueTest : public CompetitionTest {
  protected:
    void SetUp() override {
        CompetitionTest::SetUp();
        addLayouts({sourceDir() / "src/Game/GuildLeague/ui"});
    }
};

}  // namespace leaguetest
