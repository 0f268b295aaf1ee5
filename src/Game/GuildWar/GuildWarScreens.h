#pragma once
// The guild war's screens that other features open (framework/ui/ScreenEntry.h); still to come.

#include <memory>
#include <string_view>

#include "CountryWarProtocol.pb.h"
#include "engine/core/Callback.h"
#include "framework/ui/ScreenEntry.h"

// The guild war's scene: the season, the bracket and the matches.
struct GuildWarScreen {
    static constexpr std::string_view kClass = "GuildWarUIScene";
    static constexpr std::string_view kFeature = "guild war";
};

// The replay of one country-war city battle between two guilds; `close_callback` runs when its result closes.
struct GuildBattleFightScreen {
    static constexpr std::string_view kClass = "GuildBattleFightUIScene";
    static constexpr std::string_view kFeature = "guild war";
    std::shared_ptr<const ProtoMessage::MsgCountryWarPKInfo> pk_info;
    engine::Callback<void()> close_callback;
};
