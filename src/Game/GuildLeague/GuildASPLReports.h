#pragma once
// Reading the league's stored texts: a match report, a duel's battle and a season's hall of fame all travel as
// the Base64 text of a gzip stream whose content is the Base64 text of the message.
//
//   MsgGuildASPLPKReport report;
//   if (!GuildASPLReports::Decode(match.fight_data(), report)) return;  // empty or damaged: nothing to show

#include <cstddef>
#include <string>

namespace google::protobuf {
class Message;
}

namespace GuildASPLReports {

// The most text one stored message may inflate to.
inline constexpr std::size_t kMaxText = 8u << 20;

// False, with the message cleared, for an empty text or one that is not Base64, gzip or the message; the log
// says why.
bool Decode(const std::string& text, google::protobuf::Message& message);

}  // namespace GuildASPLReports
