#pragma once
// The player's god-shard stacks and the god awakening of heroes. GOD_DEBRIS_CHANGE fires on the global bus after
// every god-shard change.

#include <vector>

#include "Game/Item/Thing.h"
#include "engine/core/NotBuiltYet.h"

class HeroGodAwakeProxy {
  public:
    static HeroGodAwakeProxy& getInstance() {
        static HeroGodAwakeProxy instance;
        return instance;
    }
    // The held god-shard stacks with a count above 0, in the store's order.
    std::vector<ThingPtr> GetLstGodDebrisHave() const {
        NotBuiltYet("god awakening");
        return {};
    }
    // The held god shards of a hero, or null when none are held.
    ThingPtr GetGodDebrisInfo(int hero_cid) const {
        NotBuiltYet("god awakening");
        return nullptr;
    }
    // Every id has a stack of at least 1; an empty set passes.
    bool CheckGodDebrisHave(const std::vector<int>& ids) const {
        NotBuiltYet("god awakening");
        return ids.empty();
    }
    // The owned hero of this id has not advanced and its god shards are enough for the next step.
    bool IfHaveHeroCanAdvance(int god_debris_id) const {
        NotBuiltYet("god awakening");
        return false;
    }
};

namespace HeroGodAwakeCommand {
// Posts the ids joined by "|" in their order; on success the sold stacks go.
inline void RequestGodDebrisSell(const std::vector<int>& ids) { NotBuiltYet("god awakening"); }
}  // namespace HeroGodAwakeCommand
