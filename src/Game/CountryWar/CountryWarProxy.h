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
    // A season exists and its stage allows strategy moves.
    bool IfInCelue() {
        NotBuiltYet("country war");
        return false;
    }
    void SetMemberName(const std::string& attacker, const std::string& defender) { NotBuiltYet("country war"); }
};
