// The links that lead into the summon hall and the wishing well.

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Summon/SummonScreens.h"
#include "framework/ui/ScreenEntry.h"

namespace {

namespace F = ServerShared::FunctionName;

// The text carried by the link is passed on as the screen's tab. When the check returns false, no
// screen opens.
const LinkUtils::Route kSummon{LinkType::GOTO_SUMMON, [](const std::string& tab) {
                                   if (Utils::CheckFunctionOpenAndPrompt(F::SUMMON))
                                       Tavrel::openScreen(SummonScreen{tab});
                               }};

// The link's text is ignored. The screen has no gate of its own here: it opens under the level and
// function entries of DRESS.
const LinkUtils::Route kWish{
    LinkType::GOTO_WISH, [](const std::string&) {
        if (Utils::CheckFunctionAndLevelOpenAndPrompt(static_cast<int>(ServerShared::LevelOpenID::DRESS), F::DRESS))
            Tavrel::openScreen(WishScreen{});
    }};

}  // namespace
