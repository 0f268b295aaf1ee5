/*
 * Hands GMCode, during static initialization, a function that registers the guild_apple word and
 * routes it to GuildAppleCommand::RequestGM.
 */
#include "Game/GoldenApple/GuildAppleCommand.h"

#include "Game/Lobby/GMCode.h"

namespace {
const bool kDevCommands = GMCode::AddFeatureCommands([] {
    GMCode::RegisterWordCommand("guild_apple", &GuildAppleCommand::RequestGM, "reset, register, next, teamup, timer",
                                "add and a date, register and a name prefix");
});
}  // namespace
