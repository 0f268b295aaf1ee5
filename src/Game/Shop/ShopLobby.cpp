// The top bar's shop button opens the shop.

#include "Game/Lobby/LobbyEntries.h"
#include "Game/Shop/ShopScreens.h"
#include "framework/ui/ScreenEntry.h"

namespace {
const lobby::Entry kEntry{"shop", {.open = [] { Tavrel::openScreen(ShopScreen{}); }}};
}  // namespace
