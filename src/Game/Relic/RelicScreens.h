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
