// The link that leads into the honor arena, behind its level row and switch.

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/LinkUtils.h"
#include "Game/HonorArena/HonorArenaScreens.h"

namespace {

void goHonorArena(const std::string&) {
    using ServerShared::LevelOpenID;
    if (Utils::CheckFunctionAndLevelOpenAndPrompt(static_cast<int>(LevelOpenID::HONOR_ARENA),
                                                  ServerShared::FunctionName::HONOR_ARENA))
        Tavrel::openScreen(HonorArenaScreen{});
}

const LinkUtils::Route kHonorArena{LinkType::GOTO_HONOR_ARENA, &goHonorArena};

}  // namespace
