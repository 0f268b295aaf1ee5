#pragma once
// The timed events' screens that other features open (framework/ui/ScreenEntry.h).

#include <string>
#include <string_view>

#include "framework/ui/ScreenEntry.h"

// The god event's dialog, at one of its items.
struct EventGodScreen {
    static constexpr std::string_view kClass = "EventUIDialog";
    std::string item;
};

// The lucky place event's dialog, at one of its items.
struct EventLuckyPlaceScreen {
    static constexpr std::string_view kClass = "EventLuckyPlaceUIDialog";
    std::string item;
};

// The timed events' scene.
struct EventSceneScreen {
    static constexpr std::string_view kClass = "EventUIScene";
};

// The aurivel event's scene.
struct EventAurivelScreen {
    static constexpr std::string_view kClass = "EventAurivelUIScene";
};
