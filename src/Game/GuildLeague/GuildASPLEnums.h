#pragma once
// The league's values that the server shares, as the messages carry them (int32): the season step, a guild's
// place in the league and a match's state. They are the guild battle core's, which both competitions share.

#include "Game/GuildBattle/GuildBattleSteps.h"

namespace ServerShared {

using GuildASPLStep = GuildBattle::Step;
using GuildASPLGuildStatus = GuildBattle::GuildStatus;
using GuildASPLBattleStatus = GuildBattle::BattleStatus;

}  // namespace ServerShared
