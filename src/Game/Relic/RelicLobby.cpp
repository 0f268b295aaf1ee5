// The lobby's relic button opens the relic workshop.

#include "Game/Lobby/LobbyEntries.h"
#include "Game/Relic/RelicScreens.h"
#include "framework/ui/ScreenEntry.h"

namespace {
const lobby::Entry kEntry{"relic", {.open = [] { Tavrel::openScreen(RelicStrengthenScreen{}); }}};
}  // namespace
