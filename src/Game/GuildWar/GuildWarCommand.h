#pragma once
// Developer requests of the guild war.

#include <string>

#include "Game/GuildWar/GuildWarMananger.h"

class GuildWarCommand {
  public:
    static void RequestGM(const std::string& cmd, const std::string& param) {
        GuildWarMananger::getInstance().Dev(cmd, param);
    }
};
