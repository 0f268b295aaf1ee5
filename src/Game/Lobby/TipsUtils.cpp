/*
 * Fills the needed level into the summon unlock text and shows it as a toast.
 */
#include "Game/Lobby/TipsUtils.h"

#include <string>

#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace TipsUtils {

void ShowLevelNeedTips(int32_t level) {
    Prompt::autoAlert(Lang::get("REACH_LEVEL_UNLOCK_SUMMON", {"{level}", std::to_string(level)}));
}

}  // namespace TipsUtils
