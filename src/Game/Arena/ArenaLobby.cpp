// The lobby's arena button opens the arena's entrance.

#include "Game/Arena/ArenaScreens.h"
#include "Game/Lobby/LobbyEntries.h"
#include "framework/ui/ScreenEntry.h"

namespace {
const lobby::Entry kEntry{"pk", {.open = [] { Tavrel::openScreen(PvpEntranceScreen{}); }}};
}  // namespace
