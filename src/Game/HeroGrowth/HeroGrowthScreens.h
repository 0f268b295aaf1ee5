#pragma once
// The hero growth screens other features open by name (framework/ui/ScreenEntry.h).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// The inheritance of one hero's growth by another.
struct HeroInheritScreen {
    static constexpr std::string_view kClass = "HeroInheritUIDialog";
};

// The offer to inherit, shown when a hero just placed in the lineup could take a bench hero's growth.
struct HeroInheritTipsScreen {
    static constexpr std::string_view kClass = "HeroInheritTipsUIDialog";
    std::vector<std::string> hids;  // the hero just placed, then the bench hero to inherit from
};
