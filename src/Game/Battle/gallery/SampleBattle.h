#pragma once
// The sample fight that the battle scenes' gallery samples replay: the packed sample arena report, three heroes of
// the sample roster against three monsters and a reserve.

#include "BattleProtocol.pb.h"

namespace sample {

inline constexpr const char* kSampleBattle = "Assets/GameRes/BattleReports/sample_arena.txtpb";

// Empty when the sample content lacks the report.
ProtoMessage::MsgLobbyBattleReport battle();

// How long a round's banner stands over the fight as it begins (its clip, anim_round_banner): a fight's picture is
// taken once the first round's has gone.
inline constexpr double kRoundBannerSeconds = 1.2;

}  // namespace sample
