#pragma once
// The hero archive screens other features open by name (framework/ui/ScreenEntry.h).

#include <cstdint>
#include <string>
#include <string_view>
#include "framework/ui/ScreenEntry.h"

// The hero archive and palace.
struct HeroArchiveScreen {
    static constexpr std::string_view kClass = "HeroArchiveUIScene";
};

// A hero's favorability rose a level: the hero, the value reached, the levels before and after, and its vow.
struct FavorLevelChangeScreen {
    static constexpr std::string_view kClass = "FavorLevelChangeUIDialog";
    std::string hid;
    int32_t favor_value = 0;
    int32_t old_level = 0;
    int32_t new_level = 0;
    bool vowed = false;
};

// Every hero's favour at a glance.
struct FavorabilityOverviewScreen {
    static constexpr std::string_view kClass = "FavorabilityOverViewUIDialog";
};

// One owned hero's favour: gifts, stories and the private name.
struct HeroFavorabilityScreen {
    static constexpr std::string_view kClass = "HeroFavorabilityUIDialog";
    std::string hero_id;
};
