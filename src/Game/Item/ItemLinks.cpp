// The link that leads into the bag.

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Item/ItemScreens.h"
#include "framework/ui/ScreenEntry.h"

namespace {

// The bag opens only when the check for the BAG function passes; the link's text is handed on
// unchanged as the tab.
const LinkUtils::Route kBag{LinkType::GOTO_BAG, [](const std::string& tab) {
                                if (Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::BAG))
                                    Tavrel::openScreen(BagScreen{tab});
                            }};

}  // namespace
