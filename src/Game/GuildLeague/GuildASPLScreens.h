#pragma once
// The guild league's screens that its rules open by name (framework/ui/ScreenEntry.h). Other features go in
// through GuildASPLUtils::OpenGuildASPL, which checks the gates and the season first.

#include <memory>
#include <string_view>

#include "Game/GuildLeague/GuildASPLManager.h"
#include "GuildASPLProtocol.pb.h"
#include "framework/ui/ScreenEntry.h"

// The league's scene: the season's panel, the lineup, the whole bracket and the hall of fame.
struct GuildASPLScreen {
    static constexpr std::string_view kClass = "GuildASPLUIScene";
};

// The replay of a match with its report, or, with `preview`, the two guilds' lineups facing each other.
struct GuildASPLFightScreen {
    static constexpr std::string_view kClass = "GuildAsplFightUIScene";
    std::shared_ptr<const ProtoMessage::MsgGuildASPLPKInfo> pk;
    std::shared_ptr<const GuildASPLManager::PreviewMember> preview;
};
