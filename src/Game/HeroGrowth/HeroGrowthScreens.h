#pragma once
// The hero growth screens other features open by name (framework/ui/ScreenEntry.h).

#include <cstdint>
#include <string>
#include <string_view>

// The god awakening of one hero kind.
struct HeroGodAwakeScreen {
    static constexpr std::string_view kClass = "HeroGodAwakeUIScene";
    int32_t hero = 0;  // the hero kind (cid); 0 opens at the hero shown last
};

// The celebration of a hero's awakening step.
struct HeroAwakenCompleteScreen {
    static constexpr std::string_view kClass = "HeroAwakenCompleteUIScene";
    std::string hero_id;  // the owned hero's id
};

// The ways to grow stronger.
struct StrongerScreen {
    static constexpr std::string_view kClass = "StrongerUIScene";
};
