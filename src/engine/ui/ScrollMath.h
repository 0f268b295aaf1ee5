#pragma once
// Motion helpers shared by the scroll view and the recycling list.

#include <algorithm>
#include <cmath>

namespace engine::scrollmath {

// How far content pulled `over` past an edge shows: less and less as it is pulled further.
inline float rubberDelta(float over, float viewSize) {
    constexpr float kRubber = 0.55f;
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(over) * kRubber / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Critically damped approach of current to target in about smoothTime seconds; speed carries over.
inline float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * e;
    float out = target + (change + temp) * e;
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

}  // namespace engine::scrollmath
