#pragma once
// Whether an owned gem would better a hero's gem slot: for a filled slot a gem of the same type and a higher
// level, for an empty one a gem of a type the hero does not wear yet; only gems that suit the hero's job count,
// and nothing counts before the gem feature opens. The results are the heroes' gem slot red dots.

#include <cstdint>

#include "framework/core/Observer.h"

class HeroInfo;

class GemRedDotManager {
  public:
    static GemRedDotManager& getInstance();

    bool ifHasBetterGemToHeroSlot(const HeroInfo& hero, int32_t slot_id) const;
    // Any slot from 1 to GEM_SLOT_COUNT_MAX, in order.
    bool ifHasBetterGemToHero(const HeroInfo& hero) const;
    // Posts the slot dots of every hero: lit where a better gem is held for a hero in the lineup. Runs at login and
    // on every change of the gems and of the heroes' gem slots.
    void CheckRedDot() const;

  private:
    GemRedDotManager() = default;
    Observer _observer;
};
