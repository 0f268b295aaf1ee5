#pragma once
// The one random source of the game. Seed it in tests for repeatable runs.

#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    static Random& global() {
        static Random r;
        return r;
    }

    void seed(std::uint64_t s) { engine_.seed(s); }
    // Integer in [min, max).
    int range(int min, int max) {
        if (max <= min) return min;
        return min + static_cast<int>(engine_() % static_cast<std::uint64_t>(max - min));
    }
    // Float in [min, max).
    float range(float min, float max) {
        if (max <= min) return min;
        return min + static_cast<float>(unit()) * (max - min);
    }
    double unit() { return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0); }
    std::uint64_t next() { return engine_(); }

  private:
    std::mt19937_64 engine_{std::random_device{}()};
};

}  // namespace engine
