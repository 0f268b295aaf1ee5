#pragma once
// Developer requests of the guild war.

#include <string>

#include "engine/core/NotBuiltYet.h"

class GuildWarCommand {
  public:
    static void RequestGM(const std::string& cmd, const std::string& param) { NotBuiltYet("guild war"); }
};
