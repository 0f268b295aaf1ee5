// The lobby's fusion button opens the armour workshop.

#include "Game/Armor/ArmorScreens.h"
#include "Game/Lobby/LobbyEntries.h"
#include "framework/ui/ScreenEntry.h"

namespace {
const lobby::Entry kEntry{"fusion", {.open = [] { Tavrel::openScreen(ArmorMakeScreen{}); }}};
}  // namespace
