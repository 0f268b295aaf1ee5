#pragma once
// The arena's screens that other features open (framework/ui/ScreenEntry.h).

#include <string>
#include <string_view>

#include "framework/ui/ScreenEntry.h"

// The arena scene.
struct ArenaScreen {
    static constexpr std::string_view kClass = "ArenaUIScene";
    std::string param;  // the tab, panel or item it opens at; empty for its default
};

// The hall of the fights against other players.
struct PvpEntranceScreen {
    static constexpr std::string_view kClass = "PvpEntranceUIScene";
    std::string param;  // the tab, panel or item it opens at; empty for its default
};

// The purchase of more arena challenges.
struct ArenaBuyCountScreen {
    static constexpr std::string_view kClass = "ArenaBuyCountUIDialog";
};

// The war of the gods in its sign-up and waiting stages.
struct ZSZZSignUpScreen {
    static constexpr std::string_view kClass = "ZSZZSignUpUIScene";
};

// The war of the gods while its fights run.
struct ZSZZScreen {
    static constexpr std::string_view kClass = "ZSZZUIScene";
};

// The war of the gods' season reward, once it can be claimed.
struct ZSZZGetRewardScreen {
    static constexpr std::string_view kClass = "ZSZZGetRewardUIDialog";
};
