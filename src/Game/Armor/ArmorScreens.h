#pragma once
// The armor screens other features open by name (framework/ui/ScreenEntry.h).

#include <string>
#include <string_view>
#include "framework/ui/ScreenEntry.h"

#include "Game/Armor/HeroArmor.h"

namespace ArmorMakeTab {
inline constexpr int TAB_FUSION = 0;
inline constexpr int TAB_ARMOR_MAKE = 1;
inline constexpr int TAB_ARMOR_SPECIAL_MAKE = 2;
inline constexpr int TAB_ARMOR_ILLUSION = 3;
}  // namespace ArmorMakeTab

// The armor workshop.
struct ArmorMakeScreen {
    static constexpr std::string_view kClass = "ArmorMakeUIScene";
    std::string tab;  // an ArmorMakeTab number; empty opens the fusion tab
};

// The illusion result.
struct ArmorIllusionSuccessScreen {
    static constexpr std::string_view kClass = "ArmorIllusionSuccessUIDialog";
};

// One armor's attributes and its actions.
struct ArmorDetailScreen {
    static constexpr std::string_view kClass = "ArmorDetailUIDialog";
    HeroArmorPtr armor;
};
