#pragma once
// The hero archive screens other features open by name (framework/ui/ScreenEntry.h).

#include <string_view>

// The hero archive and palace.
struct HeroArchiveScreen {
    static constexpr std::string_view kClass = "HeroArchiveUIScene";
};
