#pragma once
// Turns a prize wheel of eight slots to one of them: ten full turns and the slot's 45 degrees, in six seconds with
// an in-out cubic ease. Each turn starts from the wheel's angle within one turn, so a second spin travels as far as
// the first. The welfare centre's turntable and the lucky place's wheel both turn so.
//
//   Utils::turnWheel(c_image_wheel->node(), slot, {this, &X::_OnTurned});

#include "engine/core/Callback.h"

namespace engine {
class Node;
}

namespace Utils {

inline constexpr float kWheelTurnSeconds = 6.0f;
inline constexpr float kWheelTurns = 3600.0f;
inline constexpr float kWheelSlotDegrees = 45.0f;

// The angle at which the slot comes to rest.
constexpr float wheelRestAngle(int slot) { return -(kWheelTurns + kWheelSlotDegrees * slot); }

// Starts the turn; `done` runs once the wheel rests. A null wheel does nothing.
void turnWheel(engine::Node* wheel, int slot, engine::Callback<void()> done);

}  // namespace Utils
