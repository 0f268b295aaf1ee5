#pragma once
// The cards of the hall of fights against other players whose modes other features keep: the guild league and
// the country war. Each registers what its card says and what its tap opens, from its own folder
// (Game/CountryWar/CountryWarCommand.cpp):
//
//   const PvpEntranceCard kCard{PvpEntranceCard::kCountryWar, {.info_1 = &CountryWarUtils::GetSeasonText, ...}};
//
// A card that nothing registers shows only its name, and tapping it opens nothing.

#include <string>

struct PvpEntranceCard {
    // The card's place in the hall, as the hall's screen address names it (PvpEntranceScreen{"5"}).
    enum Mode : int { kGuildLeague = 4, kCountryWar = 5 };
    struct Rules {
        std::string (*info_1)() = nullptr;
        std::string (*info_2)() = nullptr;
        // Checks the mode's own gates and opens it.
        void (*open)() = nullptr;
    };
    PvpEntranceCard(Mode mode, Rules rules);

    // The rules registered for the mode; all empty when none are.
    static Rules rules(Mode mode);
};
