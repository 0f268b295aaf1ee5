#pragma once
// Whether a hero can awaken now, and the awake button's dot of each hero, which follows the hero shards and the
// heroes. The main hero awakens by the count of other heroes of the quality it needs; the others by their shards.

class HeroInfo;

namespace HeroAwakeDots {
bool canAwake(const HeroInfo* hero);
}  // namespace HeroAwakeDots
