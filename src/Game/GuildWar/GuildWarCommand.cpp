/*
 * Hands over, during static initialisation, the lambda that registers the guild_war developer
 * command and its help words.
 */
#include "Game/GuildWar/GuildWarCommand.h"

#include "Game/Lobby/GMCode.h"

namespace {
const bool kDevCommands = GMCode::AddFeatureCommands([] {
    GMCode::RegisterWordCommand("guild_war", &GuildWarCommand::RequestGM, "reload, reset, register, timer",
                                "register and a name prefix");
});
}  // namespace
