#pragma once
// The replay of one member duel behind a battle-log line's link. The feature whose battles write such lines
// registers how its duels open, under the kind its lines carry (Game/GuildWar/GuildWarMananger.cpp):
//
//   const DuelLink kGuildWarDuels{"guild_war", +[](const DuelLink::Duel& duel) { ... }};
//
// A line of a kind nobody registers opens nothing.

#include <string>
#include <string_view>

struct DuelLink {
    struct Duel {
        const std::string& report_id;
        const std::string& attacker;
        const std::string& defender;
    };
    using Open = void (*)(const Duel& duel);
    DuelLink(std::string_view kind, Open open);
};

// False when no feature registered the kind.
bool openDuelLink(std::string_view kind, const DuelLink::Duel& duel);
