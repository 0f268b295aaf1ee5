#pragma once
// The guild dungeon's battle replay scene; see ui/GuildDungeonScreens.h.

#include "Game/Guild/ui/GuildDungeonScreens.h"
