#pragma once
// What other features may ask of the home scene without its header.

namespace engine {
class Node;
}

namespace LobbyHome {

// The panel of the home scene that the operation guide docks into; null when the scene cannot load.
engine::Node* guidePanel();

}  // namespace LobbyHome
