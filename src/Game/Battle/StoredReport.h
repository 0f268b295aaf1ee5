#pragma once
// Fight reports the servers keep travel inside a string field: Base64 of gzip of the Base64 text of one
// message's bytes. Every replay of a kept fight reads them here: the arena's, the war of the gods', the sky
// tower's, the country war's, the honor arena's, and the guild fights' match reports, duels and hall of fame.
//
//   ProtoMessage::MsgLobbyBattleReport report;
//   if (!DecodeStoredReport(record.fight_data(), report)) return;  // empty, damaged or too large: nothing to play

#include <cstddef>
#include <string>

namespace google::protobuf {
class Message;
}

// A stored report's text may inflate to at most this many bytes; past it the report is taken as a bomb.
inline constexpr size_t kMaxStoredReportText = 8u << 20;

// Fills `report` (cleared first) from the stored text. False, with the report left empty, for an empty text or
// one that does not unpack, is cut short, inflates past the bound or does not parse; the log says why.
bool DecodeStoredReport(const std::string& text, google::protobuf::Message& report);
