// The link that leads into the guild, behind its level row and switch.

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Guild/GuildScreens.h"

namespace {

void goGuild(const std::string&) {
    using ServerShared::LevelOpenID;
    if (Utils::CheckFunctionAndLevelOpenAndPrompt(static_cast<int>(LevelOpenID::GUILD),
                                                  ServerShared::FunctionName::GUILD))
        Tavrel::openScreen(GuildScreen{});
}

const LinkUtils::Route kGuild{LinkType::GOTO_GUILD, &goGuild};

}  // namespace
