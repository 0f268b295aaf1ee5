#pragma once
// Makes up the campaign screen's endless waves as ordinary battle reports, so the replay plays them like any
// fight the server sent. Nothing of them reaches the server.
//
// The heroes always win: monsters lose hit points, heroes never do. Numbers scale with the player's level only
// (hero HP L*L*1000, monster HP L*L*100, hits 80 % to 119 % of a sixth of a monster's HP). Heroes stand at their
// lineup positions (from 1), monsters at 0, 1, ... in the order given; entity ids run from 0, heroes first.
// Draws come from the shared random source (seed it for repeatable reports): per hero hit the target, then the
// crit roll, then the damage; per monster turn the hero it aims at.
//
// A monster's turn needs a hero to aim at: with monsters and no hero the report holds no rounds.

#include <vector>

#include "BattleProtocol.pb.h"
#include "Game/Battle/SkillTables.h"
#include "Game/Hero/HeroInfo.h"

namespace DungeonBattleReportCreator {

inline constexpr int kMaxLineupPosition = 6;
inline constexpr int kSlotsPerRound = 6;
inline constexpr int kRoundBudget = 100;

ProtoMessage::MsgLobbyBattleReport Create(const std::vector<HeroRef>& heroes,
                                          const std::vector<engine::Ptr<NpcConfig>>& monsters);

// Hit points of every wave hero at the player's level.
int32_t _GetHeroMaxHp(int32_t level);
// Current and maximum HP and MP, in that order.
ProtoMessage::MsgAttributeAll _GetAttr(int32_t hp, int32_t mp);

}  // namespace DungeonBattleReportCreator
