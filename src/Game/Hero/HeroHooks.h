#pragma once
// What the hero asks of features above it, each of which registers from its own folder:
//
//   const LimitedSummonHero kLimited{+[] { return LimitedSummonHero::Subject{type, cid}; }};

#include <cstdint>

// The hero of the limited summon running now, for the skill list opened without a hero: the kind of its shards
// (ServerShared::ThingType: a hero's or a god hero's) and its config id. The hero practice registers it; while
// nothing is registered the subject is empty and the list shows nothing.
struct LimitedSummonHero {
    struct Subject {
        int32_t thing_type = 0;
        int32_t hero_cid = 0;
    };
    explicit LimitedSummonHero(Subject (*current)());
};
LimitedSummonHero::Subject limitedSummonHero();
