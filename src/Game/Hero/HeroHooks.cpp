#include "Game/Hero/HeroHooks.h"

namespace {
LimitedSummonHero::Subject (*limitedSummon)() = nullptr;
}  // namespace

LimitedSummonHero::LimitedSummonHero(Subject (*current)()) { limitedSummon = current; }

LimitedSummonHero::Subject limitedSummonHero() {
    return limitedSummon ? limitedSummon() : LimitedSummonHero::Subject{};
}
