#include "Game/Lobby/TipsUtils.h"

#include <string>

#include "Game/Campaign/DungeonConfig.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace TipsUtils {

void ShowDungeonNeedTips(int32_t dungeon_id) {
    auto stage = DungeonConfig::Get(dungeon_id);
    Prompt::autoAlert(Lang::format("FUNCTION_UNLOCK_DUNGEON_NEED_TIPS", stage ? stage->name() : std::string()));
}

void ShowLevelNeedTips(int32_t level) {
    Prompt::autoAlert(Lang::get("REACH_LEVEL_UNLOCK_SUMMON", {"{level}", std::to_string(level)}));
}

}  // namespace TipsUtils
