#pragma once
// The guild's requests.

#include "engine/core/NotBuiltYet.h"

class GuildCommand {
  public:
    static void Initialize() { NotBuiltYet("guild"); }
};
