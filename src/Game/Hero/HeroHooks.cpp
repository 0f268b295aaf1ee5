#include "Game/Hero/HeroHooks.h"

#include <optional>
#include <vector>

namespace {
LimitedSummonHero::Subject (*limitedSummon)() = nullptr;

std::optional<HeroLooks>& looks() {
    static std::optional<HeroLooks> registered;
    return registered;
}

std::vector<void (*)()>& composedListeners() {
    static std::vector<void (*)()> listeners;
    return listeners;
}
}  // namespace

LimitedSummonHero::LimitedSummonHero(Subject (*current)()) { limitedSummon = current; }

LimitedSummonHero::Subject limitedSummonHero() {
    return limitedSummon ? limitedSummon() : LimitedSummonHero::Subject{};
}

HeroLooksSource::HeroLooksSource(HeroLooks registered) { looks() = registered; }

const HeroLooks* heroLooks() { return looks() ? &*looks() : nullptr; }

AfterHeroComposed::AfterHeroComposed(void (*listener)()) { composedListeners().push_back(listener); }

void heroComposed() {
    for (auto listener : composedListeners()) listener();
}
