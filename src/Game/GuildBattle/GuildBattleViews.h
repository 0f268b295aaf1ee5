#pragma once
// What the shared screens of the two guild competitions read: neutral views of a season, a match and a guess,
// made from either competition's records (their fields carry the same names), and the source a shared screen
// asks for them. Each competition's holder is such a source; the golden-apple battle can hand its matches to the
// bracket drawings through MatchView as well.
//
//   const GuildBattle::Source& source = GuildWarMananger::getInstance();
//   for (const auto& match : source.bracketView()) if (match.finished()) ...

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Any.h"
#include "framework/core/Observer.h"

namespace GuildBattle {

struct SideView {
    std::string gid;  // empty: no guild on this side (a bye)
    std::string name;
    std::string logo;
    int64_t fight_value = 0;
};

struct MatchView {
    std::string pk_id;
    int32_t pk_no = 0;
    int32_t step = 0;   // knockout: the exponent of the field size (5 last 32 ... 1 final)
    int32_t round = 0;  // qualifying: the round number
    int32_t status = 0;
    SideView attack;
    SideView defend;
    std::string winner;
    bool has_fight_data = false;

    bool finished() const { return status == 2; }
    bool bye() const { return attack.gid.empty() || defend.gid.empty(); }
    bool attackWon() const { return !winner.empty() && winner == attack.gid; }
};

struct SeasonView {
    int32_t season = 0;
    int32_t step = 0;
    int32_t pre_season = 0;
    int32_t next_step_time = 0;
    int32_t next_round = 0;
    int32_t next_round_time = 0;
    int32_t start_time = 0;
    int32_t end_time = 0;
    bool skip = false;
    std::string champion_name;
};

struct GuessView {
    int32_t step = 0;
    std::string guess_winner;
    bool result = false;
    MatchView pk;
};

template <class PK>
MatchView ViewOf(const PK& pk) {
    MatchView v;
    v.pk_id = pk.pk_id();
    v.pk_no = pk.pk_no();
    v.step = pk.step();
    v.round = pk.round();
    v.status = pk.status();
    v.attack = {pk.attack_guild_id(), pk.attack_guild_name(), pk.attack_guild_logo(), pk.attack_guild_fight_value()};
    v.defend = {pk.defend_guild_id(), pk.defend_guild_name(), pk.defend_guild_logo(), pk.defend_guild_fight_value()};
    v.winner = pk.winner();
    v.has_fight_data = !pk.fight_data().empty();
    return v;
}

template <class List>
std::vector<MatchView> ViewsOf(const List& pk_list) {
    std::vector<MatchView> out;
    out.reserve(pk_list.size());
    for (const auto& pk : pk_list) out.push_back(ViewOf(pk));
    return out;
}

template <class Season>
SeasonView SeasonViewOf(const Season& s) {
    return {s.season(),          s.step(),       s.pre_season(), s.next_step_time(), s.next_round(),
            s.next_round_time(), s.start_time(), s.end_time(),   s.skip(),           s.champion_name()};
}

template <class Guess>
GuessView GuessViewOf(const Guess& g) {
    return {g.step(), g.guess_winner(), g.result(), ViewOf(g.pk_info())};
}

// What a shared screen of a guild competition reads and asks. The events are the holder's own codes
// (GuildBattle::Event), fired on `bus()`.
class Source {
  public:
    virtual ~Source() = default;
    virtual Observer& bus() = 0;
    virtual std::optional<SeasonView> seasonView() const = 0;
    // The id of the player's guild in the guild core; empty without a guild.
    virtual std::string myGuildId() const = 0;
    // The current bracket, in the holder's order.
    virtual std::vector<MatchView> bracketView() const = 0;
    virtual std::vector<GuessView> guessViews() const = 0;
    // The matches that the bracket-list event (UPDATE_LAST_SEASON_PK_LIST) carries.
    virtual std::vector<MatchView> matchesOfEvent(const engine::Any& arg) const = 0;

    virtual void RequestPKList() = 0;
    virtual void RequestLastSeasonPKList(int32_t season) = 0;
    virtual void RequestGuessInfo() = 0;
    virtual void RequestGuess(const std::string& pk_id, const std::string& guess_winner) = 0;
    // A bracket tile's play button: replays the finished match, fetching its report first when needed.
    virtual void PlayMatch(const std::string& pk_id) = 0;
};

}  // namespace GuildBattle
