#pragma once
// The country war's state: the names of the members of the duel being replayed.

#include <cstdint>
#include <optional>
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
    // The localised name of a city (or a goods kind) of the country war's tables; none without a row.
    static std::optional<std::string> CityName(int32_t city_id) {
        NotBuiltYet("country war");
        return std::nullopt;
    }
    static std::optional<std::string> GoodsName(int32_t goods_id) {
        NotBuiltYet("country war");
        return std::nullopt;
    }
    // Whether a season exists (its table row); and whether it is at its sign-up stage.
    bool HasSeason() {
        NotBuiltYet("country war");
        return false;
    }
    // Pushes the country war's sign-up scene.
    static void OpenSignUp() { engine::NotBuiltYetScreen("country war"); }
    bool InSignUpStep() {
        NotBuiltYet("country war");
        return false;
    }
};
