#pragma once
// The holiday events' screens that other features open (framework/ui/ScreenEntry.h).

#include <string>
#include <string_view>

#include "framework/ui/ScreenEntry.h"

// The holiday event, at a tab.
struct HolidayScreen {
    static constexpr std::string_view kClass = "ActivityHolidayUIScene";
    std::string tab;
};

// The second holiday event, at a tab.
struct HolidayCopyScreen {
    static constexpr std::string_view kClass = "ActivityHolidayCopyUIScene";
    std::string tab;
};
