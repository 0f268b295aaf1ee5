#pragma once
// The item screens other features open by name (framework/ui/ScreenEntry.h).

#include <string>
#include <string_view>

// The bag.
struct BagScreen {
    static constexpr std::string_view kClass = "BagUIDialog";
    std::string tab;  // a bag tab number; empty opens the first tab
};
