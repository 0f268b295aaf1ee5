// The main menu's hero button opens the hero archive.

#include "Game/HeroArchive/HeroArchiveScreens.h"
#include "Game/Lobby/LobbyEntries.h"
#include "framework/ui/ScreenEntry.h"

namespace {
const lobby::Entry kEntry{"menu_hero", {.open = [] { Tavrel::openScreen(HeroArchiveScreen{}); }}};
}  // namespace
