// The link that leads into the armor workshop; each tab stands behind its own gate.

#include "Game/Armor/ArmorScreens.h"
#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/LinkUtils.h"
#include "engine/util/Number.h"
#include "framework/ui/ScreenEntry.h"

namespace {

namespace F = ServerShared::FunctionName;

// Asking is not free of side effects, since the checks also prompt, so call this only when the
// player is really trying to open the tab.
bool tabOpen(int tab) {
    switch (tab) {
        case ArmorMakeTab::TAB_FUSION:
            return Utils::CheckFunctionOpenAndPrompt(F::ARMOR_FUSION);
        case ArmorMakeTab::TAB_ARMOR_MAKE:
            return Utils::CheckFunctionAndLevelOpenAndPrompt(
                static_cast<int>(ServerShared::LevelOpenID::ARMOR_MAKE_NORMAL), F::SMELT_MAKE_NORMAL);
        default:
            // Tabs without a case have no gate of their own.
            return true;
    }
}

const LinkUtils::Route kFusion{LinkType::GOTO_FUSION, [](const std::string& tab) {
                                   // The common gate comes first and returns, so a player stopped
                                   // here does not go on to the tab's own check.
                                   if (!Utils::CheckFunctionOpenAndPrompt(F::SMELT)) return;
                                   // Text that is not a number is checked as tab 0, yet the screen
                                   // still receives the original text.
                                   if (tabOpen(engine::tryParseNumber<int>(tab).value_or(0)))
                                       Tavrel::openScreen(ArmorMakeScreen{tab});
                               }};

}  // namespace
