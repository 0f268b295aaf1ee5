#pragma once
// Developer requests of the guild league: the console's command word and its parameter.

#include <string>

#include "Game/GuildLeague/GuildASPLManager.h"

class GuildASPLCommand {
  public:
    static void RequestGM(const std::string& cmd, const std::string& param) {
        GuildASPLManager::getInstance().Dev(cmd, param);
    }
};
