#pragma once
// The adventure's state holder.

#include "engine/core/NotBuiltYet.h"

class AdventureManager {
  public:
    // Asks for the adventure board.
    static void requestAdventureInfo() { NotBuiltYet("adventure"); }
    // A special adventure is waiting, or an adventure's reward can be claimed.
    static bool ifHasSpecial() {
        NotBuiltYet("adventure");
        return false;
    }
    static bool ifHasReward() {
        NotBuiltYet("adventure");
        return false;
    }
    // Some undone special adventure's star row asks for no higher awaken level than this.
    static bool ifCanDoSpecialAdventure(int awake_level) {
        NotBuiltYet("adventure");
        return false;
    }
    // Collects a finished adventure's reward, multiplied when `multiple` is set.
    static void requestGetAdventureReward(int type, int pos_id, int multiple) { NotBuiltYet("adventure"); }
    // The adventure scene is open while its double-reward activity runs.
    static bool in_adventure_scene_and_double_reward() {
        NotBuiltYet("adventure");
        return false;
    }
};
