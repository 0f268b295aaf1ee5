/*
 * Keeps what outside features register for the hero code and forwards calls to it. Each
 * registrar's constructor only stores its argument, so a later registration replaces the earlier
 * one, except for the composed listeners, which add up. The free functions test for a registration
 * before using it and otherwise fall back to an empty subject, null, 0 or doing nothing.
 */
#include "Game/Hero/HeroHooks.h"

#include <optional>
#include <vector>

namespace {
LimitedSummonHero::Subject (*limitedSummon)() = nullptr;
void (*offerGate)(bool, bool) = nullptr;

// Built on first use, so a registrar that is a global in another source file can store into it
// before this file's own globals are set up.
std::optional<HeroLooks>& looks() {
    static std::optional<HeroLooks> registered;
    return registered;
}

std::optional<HeroTraining>& training() {
    static std::optional<HeroTraining> registered;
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

ComposeOfferGate::ComposeOfferGate(void (*let_through)(bool, bool)) { offerGate = let_through; }

void letOffersThrough(bool can, bool check) {
    if (offerGate) offerGate(can, check);
}

AfterHeroComposed::AfterHeroComposed(void (*listener)()) { composedListeners().push_back(listener); }

void heroComposed() {
    for (auto listener : composedListeners()) listener();
}

HeroTrainingSource::HeroTrainingSource(HeroTraining registered) { training() = registered; }

int64_t heroTrained(const std::string& hid) { return training() ? training()->trained(hid) : 0; }

void storeHeroTraining(const std::string& hid, const ProtoMessage::MsgHeroTrainInfo& block) {
    if (training()) training()->store(hid, block);
}
