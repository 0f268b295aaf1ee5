#pragma once
// The golden-apple battle's state holder.

#include <string>

#include "engine/core/NotBuiltYet.h"

class GuildAppleManager {
  public:
    // A season exists, is not skipped and has started.
    static bool ifSeasonOpen() {
        NotBuiltYet("golden apple");
        return false;
    }
    // A developer command for the golden-apple battle.
    static void Dev(const std::string& command, const std::string& param) { NotBuiltYet("golden apple"); }
};
