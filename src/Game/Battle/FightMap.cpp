/*
 * Remembers the last registered show function and passes non-null images to it.
 */
#include "Game/Battle/FightMap.h"

namespace {
void (*shown)(engine::Image*) = nullptr;
}  // namespace

FightMap::FightMap(void (*show)(engine::Image* image)) { shown = show; }

void FightMap::showOn(engine::Image* image) {
    if (image && shown) shown(image);
}
