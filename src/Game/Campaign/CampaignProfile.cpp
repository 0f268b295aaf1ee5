// The player's profile shows the highest campaign stage reached.

#include "Game/Campaign/DungeonManager.h"
#include "Game/Player/ProfileHooks.h"

namespace {
const ProfileStage kStage{+[] { return static_cast<int32_t>(DungeonManager::getInstance().cur_max_dungeon_id()); }};
}  // namespace
