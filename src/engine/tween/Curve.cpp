/*
 * Sorts a curve's keys by time once, in the constructor, and evaluate() relies on that order to
 * find the two keys around a time and blend them with a cubic.
 */
#include "engine/tween/Curve.h"

#include <algorithm>
#include <utility>

namespace engine {

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    // Insertion sort: stable, and curves have a handful of keys.
    for (std::size_t i = 1; i < keys_.size(); ++i)
        for (std::size_t j = i; j > 0 && keys_[j].time < keys_[j - 1].time; --j) std::swap(keys_[j], keys_[j - 1]);
}

Curve Curve::linear(float from, float to) { return Curve({{0, from, 0, to - from}, {1, to, to - from, 0}}); }

float Curve::evaluate(float time) const {
    if (keys_.empty()) return time;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The end checks above leave a time between the first and last key, so next has a key before
    // it and is not end().
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float t = (time - a.time) / span;
    float t2 = t * t, t3 = t2 * t;
    float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    // Slopes are per unit of time, so span scales them to this segment. For linear() at 0.5: 0 +
    // 0.125 + 0.5 - 0.125 = 0.5.
    return h00 * a.value + h10 * span * a.outSlope + h01 * b.value + h11 * span * b.inSlope;
}

}  // namespace engine
