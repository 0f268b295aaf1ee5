// The link that leads into the rank lists; a closed list refuses without a toast.

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Rank/RankScreens.h"
#include "framework/ui/ScreenEntry.h"

void openRankScreen(const RankScreen& screen) {
    if (Utils::CheckFunctionAndLevelOpen(static_cast<int>(ServerShared::LevelOpenID::RANK),
                                         ServerShared::FunctionName::RANK))
        Tavrel::openScreen(screen);
}

namespace {
const LinkUtils::Route kRank{LinkType::GOTO_RANK, [](const std::string& tab) { openRankScreen(RankScreen{tab}); }};
}  // namespace
