// The top bar's friends button opens the friend list.

#include "Game/Friend/FriendScreens.h"
#include "Game/Lobby/LobbyEntries.h"
#include "framework/ui/ScreenEntry.h"

namespace {
const lobby::Entry kEntry{"friend", {.open = [] { Tavrel::openScreen(FriendsScreen{}); }}};
}  // namespace
