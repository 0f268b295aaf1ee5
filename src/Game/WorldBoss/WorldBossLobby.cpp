// The lobby's daily-dungeon button opens the boss hub.

#include "Game/Lobby/LobbyEntries.h"
#include "Game/WorldBoss/WorldBossScreens.h"
#include "framework/ui/ScreenEntry.h"

namespace {
const lobby::Entry kEntry{"daily_dungeon", {.open = [] { Tavrel::openScreen(DailyDungeonScreen{}); }}};
}  // namespace
