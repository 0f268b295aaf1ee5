#pragma once
// The first battle of the new-player guide, fought on no server: two heroes against one boss in one round of
// three steps, which the heroes win. A new report is built on every call.

#include "BattleProtocol.pb.h"

namespace GuideReportPacker {
ProtoMessage::MsgLobbyBattleReport PackFirstBattleReport();
}
