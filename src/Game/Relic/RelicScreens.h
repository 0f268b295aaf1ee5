#pragma once
// The relic screens other features open by name (framework/ui/ScreenEntry.h).

#include <string_view>

#include "Game/Relic/RelicInfo.h"
#include "framework/ui/ScreenEntry.h"

// The strengthening result: the relic before and after.
struct RelicStrengthenSuccessScreen {
    static constexpr std::string_view kClass = "RelicStrengthenSuccessUIDialog";
    RelicInfoPtr before;
    RelicInfoPtr after;
};

// The relics the player may pick for the shown hero.
struct RelicSelectScreen {
    static constexpr std::string_view kClass = "RelicSelectUIDialog";
};

// The relic workshop, at one relic; null opens at the first relic held.
struct RelicStrengthenScreen {
    static constexpr std::string_view kClass = "RelicStrengthenUIScene";
    RelicInfoPtr relic;
};

// One relic's attributes and its actions.
struct RelicInfoScreen {
    static constexpr std::string_view kClass = "RelicInfoUIDialog";
    RelicInfoPtr relic;
};

// The floating tip of a relic, at a point of the tips layer.
struct RelicTipScreen {
    static constexpr std::string_view kClass = "TipsRelicUIFlow";
    RelicInfoPtr relic;
    int x = 0;
    int y = 0;
};
