// The link that leads into the honor arena, behind its level row and switch.

#include "Game/Common/LinkUtils.h"
#include "Game/HonorArena/HonorArenaScreens.h"
#include "Game/Lobby/FunctionName.h"
#include "Game/Lobby/GateUtils.h"
#include "Game/Lobby/LevelOpenConfig.h"

namespace {

void goHonorArena(const std::string&) {
    using ServerShared::LevelOpenID;
    if (Utils::CheckFunctionAndLevelOpenAndPrompt(static_cast<int>(LevelOpenID::HONOR_ARENA),
                                                  ServerShared::FunctionName::HONOR_ARENA))
        Tavrel::openScreen(HonorArenaScreen{});
}

const LinkUtils::Route kHonorArena{LinkType::GOTO_HONOR_ARENA, &goHonorArena};

}  // namespace
