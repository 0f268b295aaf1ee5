#pragma once
// The hero screens other features open by name (framework/ui/ScreenEntry.h).

#include <string>
#include <string_view>

// The hero page of the hero shown last (the main hero when none was).
struct HeroScreen {
    static constexpr std::string_view kClass = "HeroUIScene";
    std::string tab;  // a HeroConst tab number; empty opens the armor tab
};
