#pragma once
// The guild war's state: the names of the members of the duel being replayed, and the duel replay request.

#include <string>

#include "engine/core/NotBuiltYet.h"

class GuildWarMananger {
  public:
    static GuildWarMananger& getInstance() {
        static GuildWarMananger instance;
        return instance;
    }
    void SetMemberName(const std::string& attacker, const std::string& defender) { NotBuiltYet("guild war"); }
    void RequestGetMemberPKReport(const std::string& report_id) { NotBuiltYet("guild war"); }
    // A developer command for the guild war.
    void Dev(const std::string& command, const std::string& param) { NotBuiltYet("guild war"); }
};
