// The main menu's guild button opens the guild.

#include "Game/Guild/GuildScreens.h"
#include "Game/Lobby/LobbyEntries.h"
#include "framework/ui/ScreenEntry.h"

namespace {
const lobby::Entry kEntry{"menu_guild", {.open = [] { Tavrel::openScreen(GuildScreen{}); }}};
}  // namespace
