#pragma once
// An authored curve: keys of (time, value) with in and out slopes, evaluated by cubic Hermite segments and
// held flat before the first and after the last key. Used as a tween ease and stored with templates.

#include <vector>

namespace engine {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
};

class Curve {
  public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);
    // A straight line from (0, from) to (1, to).
    static Curve linear(float from = 0, float to = 1);

    const std::vector<CurveKey>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    float evaluate(float time) const;

  private:
    std::vector<CurveKey> keys_;  // sorted by time
};

}  // namespace engine
