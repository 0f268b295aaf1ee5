// The greetings after a login show on the campaign map as well as in the lobby.

#include "Game/Campaign/CampaignScreens.h"
#include "Game/Lobby/LobbyLoginPopupManager.h"

namespace {
const bool kGreetingScene = LobbyLoginPopupManager::AddGreetingScene(DungeonScreen::kClass);
}  // namespace
