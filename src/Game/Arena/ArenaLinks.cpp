// The link that leads into the arena, behind its level row and switch.

#include "Game/Arena/ArenaScreens.h"
#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/LinkUtils.h"

namespace {

void goArena(const std::string& param) {
    using ServerShared::LevelOpenID;
    if (Utils::CheckFunctionAndLevelOpenAndPrompt(static_cast<int>(LevelOpenID::AREAN),
                                                  ServerShared::FunctionName::ARENA))
        Tavrel::openScreen(ArenaScreen{param});
}

const LinkUtils::Route kArena{LinkType::GOTO_ARENA, &goArena};

}  // namespace
