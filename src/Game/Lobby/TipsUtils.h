#pragma once
// Ready-made refusal toasts of the summon gates.

#include <cstdint>

namespace TipsUtils {

// The summon place's level gate, with the level in the text.
void ShowLevelNeedTips(int32_t level);

}  // namespace TipsUtils
