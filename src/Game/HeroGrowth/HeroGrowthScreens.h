#pragma once
// The hero growth screens other features open by name (framework/ui/ScreenEntry.h). The awakening result and the
// inheritance dialogs, which the hero's own pages open, have their addresses on the hero's side
// (Game/Hero/HeroScreens.h).

#include <cstdint>
#include <string_view>

// The god awakening of one hero kind.
struct HeroGodAwakeScreen {
    static constexpr std::string_view kClass = "HeroGodAwakeUIScene";
    int32_t hero = 0;  // the hero kind (cid); 0 opens at the hero shown last
};

// The ways to grow stronger.
struct StrongerScreen {
    static constexpr std::string_view kClass = "StrongerUIScene";
};
