#pragma once
// The level-up dialog, as a fight scene sees it: the scene holds the dialog back while it shows, and lets a level
// change that came meanwhile show when it closes.

namespace LevelUpNotice {

void holdBack();
void showWaiting();

}  // namespace LevelUpNotice
