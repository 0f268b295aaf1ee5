#pragma once
// The order in which the bag and the shard sale list shard stacks. Both are strict weak orders.

#include "Game/Item/ThingPtr.h"

// Shards of heroes not yet owned first, then composable stacks, then higher quality, then lower id.
bool heroShardBefore(const ThingPtr& a, const ThingPtr& b);
// Stacks whose hero can advance now first, then higher quality, then lower id.
bool godShardBefore(const ThingPtr& a, const ThingPtr& b);
