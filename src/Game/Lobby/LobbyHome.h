#pragma once
// What other features may ask of the home scene without its header.

#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace LobbyHome {

// The panel of the home scene that the operation guide docks into; null when the scene cannot load.
engine::Node* guidePanel();
// The skin of the hero the home scene shows: the player's chosen lobby hero, else the main hero; 0 for none.
int heroSkin();
// The names of the home scene's and the main menu's buttons whose taps the features behind them register
// (Game/Lobby/LobbyEntries.h).
std::vector<std::string_view> entryNames();

}  // namespace LobbyHome
