/*
 * Compares shard stacks by one criterion after another, where a later one counts only when all
 * earlier ones tie. Both pointers must be set.
 */
#include "Game/Item/ui/ShardOrder.h"

#include "Game/Item/DebrisProxy.h"
#include "Game/Item/Thing.h"

namespace {
// Equal quality and equal id give false both ways, as sorting requires.
bool qualityThenId(const ThingPtr& a, const ThingPtr& b) {
    if (a->quality() != b->quality()) return a->quality() > b->quality();
    return a->thing_id() < b->thing_id();
}
}  // namespace

bool heroShardBefore(const ThingPtr& a, const ThingPtr& b) {
    auto& store = DebrisProxy::getInstance();
    bool owned_a = DebrisProxy::ownsHero(a->thing_id()), owned_b = DebrisProxy::ownsHero(b->thing_id());
    // If only a's hero is owned this gives false, so b comes first, even when a has the higher
    // quality.
    if (owned_a != owned_b) return !owned_a;
    bool can_a = store.ifHaveDebrisCanCompose(a->thing_id()), can_b = store.ifHaveDebrisCanCompose(b->thing_id());
    if (can_a != can_b) return can_a;
    return qualityThenId(a, b);
}

bool godShardBefore(const ThingPtr& a, const ThingPtr& b) {
    bool can_a = godShardHeroCanAdvance(a->thing_id()), can_b = godShardHeroCanAdvance(b->thing_id());
    if (can_a != can_b) return can_a;
    return qualityThenId(a, b);
}
