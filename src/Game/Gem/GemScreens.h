#pragma once
// The gem screens other features open by name (framework/ui/ScreenEntry.h).

#include <cstdint>
#include <string_view>

#include "Game/Gem/GemConfig.h"
#include "engine/core/Ref.h"

// Upgrading one kind of gem.
struct GemUpgradeScreen {
    static constexpr std::string_view kClass = "DialogGemUpgrade";
    int32_t gem = 0;  // the gem's config id
};

// Upgrading a kind of gem as far as the gems held allow, in one step.
struct GemOneKeyUpgradeScreen {
    static constexpr std::string_view kClass = "GemOneKeyUpgradeUIDialog";
    engine::Ptr<GemConfig> gem;
};
