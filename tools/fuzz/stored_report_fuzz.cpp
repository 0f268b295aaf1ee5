// A stored fight report as the arena and the war of the gods keep it: Base64 of gzip of the Base64 text of one
// battle report. Whatever the text holds, reading it returns without a crash, and a refused text leaves no report.
#include <string>

#include "BattleProtocol.pb.h"
#include "FuzzInput.h"
#include "Game/Battle/StoredReport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ProtoMessage::MsgLobbyBattleReport report;
    const bool read = DecodeStoredReport(std::string(fuzz::text(data, size)), report);
    if (!read && report.ByteSizeLong() != 0) __builtin_trap();
    return 0;
}
