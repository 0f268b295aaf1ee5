#pragma once
// The rank screens other features open by name (framework/ui/ScreenEntry.h).

#include <string>
#include <string_view>

// The rank lists.
struct RankScreen {
    static constexpr std::string_view kClass = "RankUIScene";
    std::string tab;  // a rank tab number; empty opens the fight value list
};
