#pragma once
// The skin screens other features open by name (framework/ui/ScreenEntry.h).

#include <cstdint>
#include <string_view>

#include "Game/Skin/HeroDressProxy.h"

// The skins of a hero, at one skin.
struct HeroSkinScreen {
    static constexpr std::string_view kClass = "HeroSkinUIScene";
    int32_t skin = 0;  // the skin's config id; 0 opens at the skin of the hero shown last
};

// The dress bag.
struct DressBagScreen {
    static constexpr std::string_view kClass = "DressBagUIDialog";
};

// One dress, with undress, exchange and strengthen; nothing opens without a dress.
struct HeroDressInfoScreen {
    static constexpr std::string_view kClass = "HeroDressInfoUIDialog";
    HeroDressPtr dress;
};

// The dresses of one part that the shown hero may wear.
struct HeroDressSelectScreen {
    static constexpr std::string_view kClass = "HeroDressSelectUIDialog";
    DressPartType part = DressPartType::TOU_SHI;
};
