#pragma once
// The country war's screens that other features (and the war's own entry rules) open
// (framework/ui/ScreenEntry.h).
//
//   Tavrel::openScreen(CountryWarMapScreen{season_cfg->maps_id()});

#include <cstdint>
#include <string_view>

#include "framework/ui/ScreenEntry.h"

// The war map of a season, opened during the free-fight and worship steps.
struct CountryWarMapScreen {
    static constexpr std::string_view kClass = "CountryWarMapUIScene";
    int32_t map_id = 1;
};

// The sign-up scene of the warm-up days.
struct CountryWarSignUpScreen {
    static constexpr std::string_view kClass = "CountryWarSignUpUIScene";
};
