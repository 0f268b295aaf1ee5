/*
 * Spins a wheel node by tweening its z rotation to the slot's rest angle.
 */
#include "Game/Common/WheelTurn.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"

namespace Utils {

void turnWheel(engine::Node* wheel, int slot, engine::Callback<void()> done) {
    constexpr float kFullTurn = 360.0f;
    if (!wheel) return;
    // Slot 2 rests at -3690, which becomes -90 here without a visible jump.
    wheel->setLocalRotationZ(std::fmod(wheel->localEuler().z, kFullTurn));
    engine::tween::rotateZ(wheel, wheelRestAngle(slot), kWheelTurnSeconds)
        .setEase(engine::Ease::InOutCubic)
        .onComplete(std::move(done));
}

}  // namespace Utils
