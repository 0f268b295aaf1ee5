// The fountain's entry in the lobby's top bar: it shows while a season runs, with the fountain's red dot.

#include "Game/Lobby/LobbyEntries.h"
#include "Game/TreviFountain/TreviFountainProxy.h"
#include "Game/TreviFountain/TreviFountainScreens.h"
#include "framework/ui/ScreenEntry.h"

namespace {
// The fountain's season arrives after the bar first shows, with the player's fountain info.
const lobby::Entry kEntry{"trevi_fountain",
                          {.shown = [] { return TreviFountainProxy::getInstance().IsOpen(); },
                           .red = [] { return TreviFountainProxy::getInstance().EventShowRedDot(); },
                           .open = [] { Tavrel::openScreen(TreviFountainScreen{}); },
                           .codes = {ObserverCode::TREVI_FOUNTAIN_UPDATE_INFO}}};
}  // namespace
