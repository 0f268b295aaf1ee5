#pragma once
// The outland animal screens that other features open by name (framework/ui/ScreenEntry.h).

#include <cstdint>
#include <string_view>

#include "framework/ui/ScreenEntry.h"

// Every animal in one endless list of cards; a card opens its animal, or the animal's unlock scene.
struct AnimalMapScreen {
    static constexpr std::string_view kClass = "AnimalMapUIScene";
};

// The player's animals together, with their summed attributes.
struct AnimalHeartScreen {
    static constexpr std::string_view kClass = "AnimalHeartUIScene";
};

// The adventure portal: energy, summons and the portal's tasks.
struct WarcraftCityScreen {
    static constexpr std::string_view kClass = "WarcraftCityUIScene";
};
