#pragma once
// The guild league's state: the two sides of the duel being replayed, and the duel replay request.

#include <string>

#include "engine/core/NotBuiltYet.h"

class GuildASPLManager {
  public:
    static GuildASPLManager& getInstance() {
        static GuildASPLManager instance;
        return instance;
    }
    void SetAttackerAndDefender(const std::string& attacker_name, const std::string& defender_name) {
        NotBuiltYet("guild league");
    }
    void RequestGetMemberPKReport(const std::string& report_id) { NotBuiltYet("guild league"); }
    // A developer command for the guild league.
    void Dev(const std::string& command, const std::string& param) { NotBuiltYet("guild league"); }
    // The status lines of the league card on the PvP entrance.
    std::string GetEnterTitle() { return {}; }
    std::string GetColddownDesc() { return {}; }
};

namespace GuildASPLUtils {
// Opens the guild league's page.
inline void OpenGuildASPL() { engine::NotBuiltYetScreen("guild league"); }
}  // namespace GuildASPLUtils
