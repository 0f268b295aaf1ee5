#pragma once
// A seedable source of pseudo-random numbers. Game code draws from `Random::shared()`, which starts from a
// time-based seed; a test seeds it to make draws repeatable. Main thread only.

#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    static Random& shared();
    void seed(std::uint64_t seed) { engine_.seed(seed); }

    // A whole number from min (included) to max (excluded); min when the range is empty.
    int range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
    }
    std::int64_t range64(std::int64_t min, std::int64_t maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<std::int64_t>(min, maxExclusive - 1)(engine_);
    }
    // A float from min (included) to max (excluded).
    float rangeFloat(float min, float maxExclusive) {
        if (!(maxExclusive > min)) return min;
        return std::uniform_real_distribution<float>(min, maxExclusive)(engine_);
    }

  private:
    std::mt19937_64 engine_;
};

}  // namespace engine
