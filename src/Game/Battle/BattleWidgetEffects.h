#pragma once
// Plays a named skill effect template on a widget's anchor and reports its trigger point and its end.
//
// The effect's object comes from the skill effect templates; it is attached to the anchor and destroyed when its
// life is over. A missing template (or an empty name) still runs both callbacks, the trigger first, at once.

#include <string>

#include "Game/Battle/BattleInterfaces.h"

namespace BattleWidgetEffects {

// Trigger point and life used for effects whose table row gives no trigger time.
inline constexpr float kDefaultTrigger = 0.3f;
inline constexpr float kDefaultLife = 1.0f;

// Returns the effect's node, or null when nothing was shown.
engine::Node* play(const std::string& name, engine::Node* anchor, float life, BattleCallback on_trigger = {},
                   float trigger = 0, BattleCallback on_finish = {});

}  // namespace BattleWidgetEffects
