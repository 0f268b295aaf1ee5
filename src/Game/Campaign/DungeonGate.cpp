#include "Game/Campaign/DungeonGate.h"

#include "Game/Campaign/DungeonManager.h"
#include "Game/Lobby/TipsUtils.h"

namespace Utils {

bool CheckDungeonIdNeedAndPrompt(int32_t need_dungeon_id) {
    if (DungeonManager::getInstance().cur_max_dungeon_id() >= need_dungeon_id) return true;
    TipsUtils::ShowDungeonNeedTips(need_dungeon_id);
    return false;
}

}  // namespace Utils
