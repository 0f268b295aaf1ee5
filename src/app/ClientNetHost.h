#pragma once
// What the net layer asks of the game, answered by the game: toasts and texts of the UI, the player's id and
// online time, the server clock, device facts and game events.

namespace app {

// Installs the client's answers into the net layer (once per process).
void installNetHost();

}  // namespace app
