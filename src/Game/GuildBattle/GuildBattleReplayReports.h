/*
 * Copies a report message into the neutral ReplayReport through accessor names that are resolved
 * at compile time, so no message type is named here. ReplayReportOf builds both sides with guildOf
 * and the duels with roundsOf. The message's order of users and rounds is kept, because the replay
 * takes it as the fighting order.
 */
#pragma once
// ReplayReportOf for the two competitions' report messages; included by GuildBattleReplay.h.

#include "Game/GuildBattle/GuildBattleReplay.h"

namespace GuildBattle {

namespace detail {
template <class User>
int32_t teamNoOf(const User& user) {
    // Decided at compile time, so a user message without this accessor still compiles and its
    // members get team 0.
    if constexpr (requires { user.team_no(); })
        return user.team_no();
    else
        return 0;
}

template <class Guild>
ReplayGuild guildOf(const Guild& guild) {
    ReplayGuild g{guild.gid(), guild.guild_name(), {}};
    for (const auto& u : guild.user_list()) {
        // Filled by position: the two empty braces are hero_cids, assigned next, and entities,
        // which stays empty here.
        ReplayUser user{u.uid(), u.user_name(), teamNoOf(u), u.total_hp(), {}, {}};
        user.hero_cids.assign(u.hero_cfg_id_list().begin(), u.hero_cfg_id_list().end());
        g.users.push_back(std::move(user));
    }
    return g;
}
// The duels of any of the three reports: their rounds name their fields alike.
template <class Rounds>
std::vector<ReplayRound> roundsOf(const Rounds& round_list) {
    std::vector<ReplayRound> out;
    for (const auto& r : round_list) {
        ReplayRound round{r.report_id(),        r.uid_attacker(),    r.uid_defender(), r.result(), {}, {},
                          r.hp_remain_attack(), r.hp_remian_defend()};
        round.alive_attack.assign(r.list_cid_attack().begin(), r.list_cid_attack().end());
        round.alive_defend.assign(r.list_cid_defend().begin(), r.list_cid_defend().end());
        out.push_back(std::move(round));
    }
    return out;
}
}  // namespace detail

template <class Report>
ReplayReport ReplayReportOf(const Report& report) {
    return {detail::guildOf(report.attacker()), detail::guildOf(report.defender()),
            detail::roundsOf(report.round_list())};
}

}  // namespace GuildBattle
