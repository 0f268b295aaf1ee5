#pragma once
// The country war's requests.

#include <string>

#include "engine/core/NotBuiltYet.h"

class CountryWarCommand {
  public:
    static void RequestGetPKRoundInfo(const std::string& report_id) { NotBuiltYet("country war"); }
};
