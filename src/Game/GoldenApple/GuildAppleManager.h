#pragma once
// The golden-apple battle's state holder.

#include "engine/core/NotBuiltYet.h"

class GuildAppleManager {
  public:
    // A season exists, is not skipped and has started.
    static bool ifSeasonOpen() {
        NotBuiltYet("golden apple");
        return false;
    }
};
