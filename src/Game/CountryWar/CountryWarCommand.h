#pragma once
// The country war's requests.

#include <string>

#include "engine/core/NotBuiltYet.h"

class CountryWarCommand {
  public:
    static void RequestGetPKRoundInfo(const std::string& report_id) { NotBuiltYet("country war"); }
    // Posts a developer command of the country war.
    static void RequestDev(const std::string& cmd, const std::string& param) { NotBuiltYet("country war"); }
    // Asks for the season and opens its sign-up or map, as the PvP entrance card does.
    static void RequestGetInfoAndOpen() { engine::NotBuiltYetScreen("country war"); }
};
