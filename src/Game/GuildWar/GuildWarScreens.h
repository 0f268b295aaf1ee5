#pragma once
// The guild war's screens that other features open (framework/ui/ScreenEntry.h).
//
//   Tavrel::openScreen(GuildWarScreen{});
//   Tavrel::openScreen(GuildWarFightScreen{GuildWarFightData{0, match}});

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "CountryWarProtocol.pb.h"
#include "GuildWarProtocol.pb.h"
#include "engine/core/Callback.h"
#include "framework/ui/ScreenEntry.h"

// The guild war's scene: the season, the bracket and the matches.
struct GuildWarScreen {
    static constexpr std::string_view kClass = "GuildWarUIScene";
};

// The replay of one country-war city battle between two guilds; `close_callback` runs when its result closes.
struct GuildBattleFightScreen {
    static constexpr std::string_view kClass = "GuildBattleFightUIScene";
    std::shared_ptr<const ProtoMessage::MsgCountryWarPKInfo> pk_info;
    engine::Callback<void()> close_callback;
};

// A finished match to replay, from its `round` (0: the first).
struct GuildWarFightData {
    int32_t round = 0;
    ProtoMessage::MsgGuildWarPKInfo info;
};

// The lineup preview: the opponent guild with its members against the own guild's order.
struct GuildWarPreviewMember {
    ProtoMessage::MsgGuildWarOpponentInfo opponent_info;
    std::vector<ProtoMessage::MsgGuildWarMemberInfo> owner_list;
};

// The guild war's replay scene, on a match or on a lineup preview.
struct GuildWarFightScreen {
    static constexpr std::string_view kClass = "GuildWarFightUIScene";
    std::optional<GuildWarFightData> fight;
    std::optional<GuildWarPreviewMember> preview;
};
