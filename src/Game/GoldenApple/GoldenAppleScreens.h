#pragma once
// The golden apple's screens that other features open (framework/ui/ScreenEntry.h).

#include <string_view>

#include "GuildAppleProtocol.pb.h"
#include "framework/ui/ScreenEntry.h"

// The golden apple's scene: the tabs of the season's step.
struct GuildAppleScreen {
    static constexpr std::string_view kClass = "GuildAppleUIScene";
};

// The sign-up scene: the player's team of fifteen heroes.
struct GuildAppleArrayScreen {
    static constexpr std::string_view kClass = "GuildAppleArrayUIScene";
};

// The replay of one match's duels; the match must carry a report.
struct GuildAppleFightScreen {
    static constexpr std::string_view kClass = "GuildAppleFightUIScene";
    ProtoMessage::MsgGuildApplePKInfo pk;
};
