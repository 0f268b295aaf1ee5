/*
 * Gives GMCode, during static initialisation, the callback that registers the word guild_aspl and
 * routes it to RequestGM.
 */
#include "Game/GuildLeague/GuildASPLCommand.h"

#include "Game/Lobby/GMCode.h"

namespace {
const bool kDevCommands = GMCode::AddFeatureCommands([] {
    GMCode::RegisterWordCommand("guild_aspl", &GuildASPLCommand::RequestGM, "reset, register, next, timer",
                                "add and a date, register and a name prefix");
});
}  // namespace
