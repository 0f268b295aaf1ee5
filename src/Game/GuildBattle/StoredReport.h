#pragma once
// Reports that travel inside a string field: Base64 of gzip of the UTF-8 text of the Base64 of the message's
// bytes. Both guild competitions and the country war's guild battles pack their match reports and member
// duels so.
//
//   ProtoMessage::MsgGuildWarPKReport report;
//   if (!GuildBattle::UnpackStoredReport(pk.fight_data(), report)) return;  // empty or damaged: nothing to play

#include <cstddef>
#include <string>

namespace google::protobuf {
class Message;
}

namespace GuildBattle {

// A packed report is refused past this size once inflated.
inline constexpr size_t kMaxPackedReportText = 8u << 20;

// Fills `message` (cleared first) from the packed text. False, with the message left empty, for an empty text
// or one that does not unpack or parse; the log says why.
bool UnpackStoredReport(const std::string& text, google::protobuf::Message& message);

}  // namespace GuildBattle
