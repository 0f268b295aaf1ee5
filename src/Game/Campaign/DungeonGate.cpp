/*
 * Compares the furthest stage reached with the one needed, an equal id passing, and names the
 * needed stage in the alert when it falls short.
 */
#include "Game/Campaign/DungeonGate.h"

#include <string>

#include "Game/Campaign/DungeonConfig.h"
#include "Game/Campaign/DungeonManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace Utils {

bool CheckDungeonIdNeedAndPrompt(int32_t need_dungeon_id) {
    if (DungeonManager::getInstance().cur_max_dungeon_id() >= need_dungeon_id) return true;
    // A stage the table lacks still alerts, with an empty name.
    auto stage = DungeonConfig::Get(need_dungeon_id);
    Prompt::autoAlert(Lang::format("FUNCTION_UNLOCK_DUNGEON_NEED_TIPS", stage ? stage->name() : std::string()));
    return false;
}

}  // namespace Utils
