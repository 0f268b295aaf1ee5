#pragma once
// The country war's state: the names of the members of the duel being replayed.

#include <string>

#include "engine/core/NotBuiltYet.h"

class CountryWarProxy {
  public:
    static CountryWarProxy& getInstance() {
        static CountryWarProxy instance;
        return instance;
    }
    void SetMemberName(const std::string& attacker, const std::string& defender) { NotBuiltYet("country war"); }
};
