#pragma once
// The sample fight that the battle scenes' gallery samples replay: the packed sample arena report, three heroes of
// the sample roster against three monsters and a reserve.

#include "BattleProtocol.pb.h"

namespace sample {

inline constexpr const char* kSampleBattle = "Assets/GameRes/BattleReports/sample_arena.txtpb";

// Empty when the sample content lacks the report.
ProtoMessage::MsgLobbyBattleReport battle();

}  // namespace sample
