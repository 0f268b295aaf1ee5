#pragma once
// The war of the gods.

namespace ZSZZCommand {
// Asks for the season and opens the scene of its stage.
void Show();
// Asks for the season and posts the entrance red dot.
void RequestInfoAndPostRedDot();
}  // namespace ZSZZCommand
