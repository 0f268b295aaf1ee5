#pragma once
// Developer requests of the guild golden-apple battle.

#include <string>

#include "engine/core/NotBuiltYet.h"

class GuildAppleCommand {
  public:
    static void RequestGM(const std::string& cmd, const std::string& param) { NotBuiltYet("golden apple"); }
};
