// The campaign behind the main menu's battle button, lit while a fast fight costs nothing; and the greetings after
// a login, which show on the campaign map as well as in the lobby.

#include "Game/Campaign/CampaignScreens.h"
#include "Game/Campaign/DungeonManager.h"
#include "Game/Lobby/LobbyEntries.h"
#include "Game/Lobby/LobbyLoginPopupManager.h"
#include "framework/ui/ScreenEntry.h"

namespace {
const lobby::Entry kBattle{"menu_battle",
                           {.red = [] { return DungeonManager::getInstance().fast_fight_cost() < 1; },
                            .open = [] { Tavrel::openScreen(DungeonScreen{}); },
                            .codes = {ObserverCode::FAST_FIGHT_COUNT_CHANGE}}};
const bool kGreetingScene = LobbyLoginPopupManager::AddGreetingScene(DungeonScreen::kClass);
}  // namespace
