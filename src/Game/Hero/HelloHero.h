#pragma once
// The greeting voice, played once per start of the application when the campaign scene first shows: a line
// drawn by weight from the greeting table, held back while a pop-up is open and tried again each second.
// Once played (or attempted) it never plays again in this start; starting the game over greets again.

namespace HelloHero {
constexpr float kRetrySeconds = 1.0f;
bool ShowedHello();
// Plays the greeting when no pop-up is open, else tries again a second later.
void PlayHelloSound();
void SayHello();
}  // namespace HelloHero
