// The top bar's fight value opens the ways to grow stronger.

#include "Game/HeroGrowth/HeroGrowthScreens.h"
#include "Game/Lobby/LobbyEntries.h"
#include "framework/ui/ScreenEntry.h"

namespace {
const lobby::Entry kFightValue{"fight_value", {.open = [] { Tavrel::openScreen(StrongerScreen{}); }}};
}  // namespace
