#pragma once
// Developer requests of the guild league.

#include <string>

#include "engine/core/NotBuiltYet.h"

class GuildASPLCommand {
  public:
    static void RequestGM(const std::string& cmd, const std::string& param) { NotBuiltYet("guild league"); }
};
