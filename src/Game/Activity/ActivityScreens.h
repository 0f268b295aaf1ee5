#pragma once
// The activities' screens that other features open (framework/ui/ScreenEntry.h).

#include <string>
#include <string_view>

#include "framework/ui/ScreenEntry.h"

// The welfare centre; the parameter is the tab's number.
struct WelfareCenterScreen {
    static constexpr std::string_view kClass = "WelfareCenterUIDialog";
    std::string tab;  // empty opens the first tab
};

// The activity centre.
struct ActivityScreen {
    static constexpr std::string_view kClass = "ActivityUIScene";
};

// The hot activities, at one of them.
struct HotActivityScreen {
    static constexpr std::string_view kClass = "HotActivityUIScene";
    std::string activity;  // the activity's number; empty opens the first
};

// The monthly sign-in.
struct SignInScreen {
    static constexpr std::string_view kClass = "SignInUIDialog";
};

// The sign-in of the first seven days.
struct SevenDaysInScreen {
    static constexpr std::string_view kClass = "SevenDaysInUIDialog";
};

// The event summon scene.
struct EventSummonScreen {
    static constexpr std::string_view kClass = "EventSummonUIScene";
};

// The offer to unlock the advanced wish of a hot activity.
struct UnlockAdvancedWishScreen {
    static constexpr std::string_view kClass = "UnlockAdvancedWishUIDialog";
    int activity = 0;
};
