#pragma once
// The league's fixed rules: the bracket size of each season step, the qualifying ranks that meet in each match
// of the round of 32, team texts, and the three ways into the league's screens (the entrance, the team editor
// and the replay of a match).
//
//   GuildASPLUtils::OpenGuildASPL();     // the PvP entrance's league card, a chat link
//   GuildASPLUtils::EditTeam(2);          // the player's second team
//   GuildASPLUtils::PlayReport(&match);   // fetches the report first when the list came without it
//
// Knockout matches are numbered in the digits 1 and 2: the winners of N1 and N2 meet in N, those of 1 and 2 in
// the final 0. A match's own `step` counts rounds (5 the round of 32 ... 1 the final), not season steps.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "GuildASPLProtocol.pb.h"

namespace GuildASPLUtils {

// The bracket size of a season step (32 for step 2 ... 2 for step 6); 0 for a step outside the knockout.
int32_t GetNumberByStep(int32_t step);
// Round-of-32 match number to its two qualifying ranks: attacker first; each pair adds up to 33.
const std::map<int32_t, std::pair<int32_t, int32_t>>& Top32PKMaps();

// The config ids of a team text ("1001|1002"); pieces that are not numbers are left out.
std::vector<int32_t> TeamCids(const std::string& team);
// The team text of a lineup: the config ids of the owned heroes among the slots' hero ids, in slot order.
std::string TeamTextOf(const std::vector<std::string>& hero_ids);
// The roster's fight value of the slots' hero ids.
int64_t TeamFightValueOf(const std::vector<std::string>& hero_ids);

// The figure of the skin that a lobby display-hero text names (Utils::GetSkinConifgLobbyShowHero).
std::string SpineOfLobbyShowHero(const std::string& show_hero);

// The league's entrance: the gates, the season, then the scene or, for a player still to sign up, the lineup.
void OpenGuildASPL();
// Opens the editor of the player's team 1 or 2; the other team's heroes cannot be placed.
void EditTeam(int32_t no);
// The sign-up lineup and the team editor's commits, the checks they make before the request.
void CommitSignUp(const std::vector<std::string>& hero_ids);
void CommitTeam(int32_t no, const std::vector<std::string>& hero_ids);
// Replays a match; a bye or a match that neither side entered only toasts.
void PlayReport(const ProtoMessage::MsgGuildASPLPKInfo* pk);
// The replay of a match as it stands: a match without its report only toasts (a bye, or neither side entered).
void PlayFetched(const ProtoMessage::MsgGuildASPLPKInfo& pk);

}  // namespace GuildASPLUtils
