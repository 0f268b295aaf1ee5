#pragma once
// Ready-made refusal toasts of the stage and summon gates.

#include <cstdint>

namespace TipsUtils {

// "Clear stage ... first", with the stage's name.
void ShowDungeonNeedTips(int32_t dungeon_id);
// The summon place's level gate, with the level in the text.
void ShowLevelNeedTips(int32_t level);

}  // namespace TipsUtils
