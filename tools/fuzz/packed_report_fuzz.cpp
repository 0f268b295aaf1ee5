// The packed fight data of the guild fights (the guild war's and the league's duels, the golden apple's fights,
// the league's hall of fame) and of the honor arena's reports: Base64 of gzip of the Base64 text of one message.
// The first byte picks the reader and the message; the rest is the text. Whatever it holds, reading returns
// without a crash, and a refused text leaves nothing behind.
#include <string>

#include "BattleProtocol.pb.h"
#include "FuzzInput.h"
#include "Game/Battle/StoredReport.h"
#include "GuildASPLProtocol.pb.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(fuzz::text(data + 1, size - 1));
    switch (data[0] % 3) {
        case 0: {
            ProtoMessage::MsgLobbyBattleReport report;
            if (!DecodeStoredReport(text, report) && report.ByteSizeLong() != 0) __builtin_trap();
            break;
        }
        case 1: {
            ProtoMessage::MsgGuildASPLMingRenTangTopInfo top;
            if (!DecodeStoredReport(text, top) && top.ByteSizeLong() != 0) __builtin_trap();
            break;
        }
        default: {
            ProtoMessage::MsgLobbyBattleReport report;
            (void)DecodeStoredReport(text, report);
        }
    }
    return 0;
}
