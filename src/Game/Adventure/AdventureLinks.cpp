// The link that leads into the adventure board, behind its level row and switch.

#include "Game/Adventure/AdventureScreens.h"
#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/LinkUtils.h"

namespace {

void goAdventure(const std::string& param) {
    using ServerShared::LevelOpenID;
    if (Utils::CheckFunctionAndLevelOpenAndPrompt(static_cast<int>(LevelOpenID::ADVENTURE),
                                                  ServerShared::FunctionName::ADVENTURE))
        Tavrel::openScreen(AdventureScreen{param});
}

const LinkUtils::Route kAdventure{LinkType::GOTO_ADVENTURE, &goAdventure};

}  // namespace
