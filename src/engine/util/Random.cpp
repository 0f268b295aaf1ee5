/*
 * Builds the shared generator on first use, seeding it with the steady and system clock counts
 * XORed together.
 */
#include "engine/util/Random.h"

#include <chrono>

namespace engine {

Random& Random::shared() {
    static Random source(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                         static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return source;
}

}  // namespace engine
