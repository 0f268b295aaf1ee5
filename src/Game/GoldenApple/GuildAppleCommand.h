#pragma once
// Developer requests of the guild golden-apple battle, as the console and chat send them.

#include <string>

#include "Game/GoldenApple/GuildAppleManager.h"

class GuildAppleCommand {
  public:
    static void RequestGM(const std::string& cmd, const std::string& param) { GuildAppleManager::Dev(cmd, param); }
};
