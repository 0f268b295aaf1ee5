#pragma once
// Which battle is on screen: the particle render layer that is current. A fight scene makes its controller's
// skill layer current when it reaches the top of the scene stack and sets 0 when it leaves; a battle counts as on
// screen while its layer is current, and only then pops up skill names, plays banners and posts "sk_" sounds.

#include "engine/core/Callback.h"

namespace BattleRenderLayer {

int current();
// Sets the current layer and tells the listeners when it changed.
void setCurrent(int layer);
// Listeners are held once each and skipped once their owner is gone.
void registRendererChangeCallBack(engine::Callback<void()> callback);
void unregistRendererChangeCallBack(const engine::Callback<void()>& callback);

}  // namespace BattleRenderLayer
