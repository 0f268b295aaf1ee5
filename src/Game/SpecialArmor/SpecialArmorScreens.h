#pragma once
// The special armour screens other features open by name (framework/ui/ScreenEntry.h).

#include <string_view>

#include "Game/SpecialArmor/SpecialArmorProxy.h"

// One special armour shown for reading only: its name, star, attributes and story, and a button that closes it.
struct SpecialArmorInfoScreen {
    static constexpr std::string_view kClass = "SpecialArmorInfoUIDialog";
    SpecialArmorPtr armor;  // nothing opens without one
};
