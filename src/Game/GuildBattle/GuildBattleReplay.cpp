/*
 * Plays a guild battle report round by round on two columns of rows, red and blue. Load settles
 * which side stands in which column and who fights in each round. Play fills the rows and starts a
 * chain of timed steps, each leading to the next, until shift slides the beaten column up and
 * gotoNextRound plays the following round or finishes. _pending holds the timer or sequence under
 * way and _running tells whether the chain may go on; Cancel resets both. Load comes first:
 * without rounds, Play and ShowEnd just cancel.
 */
#include "Game/GuildBattle/GuildBattleReplay.h"

#include <algorithm>

#include "GuildBattleProtocol.pb.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/text/Lang.h"

namespace GuildBattle {

namespace {
// Both the wait after the banner and the length of the health drain, so step3 follows as the bars
// come to rest.
constexpr float kStepSeconds = 1.0f;
constexpr float kDieSeconds = 0.5f;
constexpr float kSlideSeconds = 0.3f;
// The accessors below return references, so their answer for a round out of range must outlive the
// call.
const std::vector<int32_t> kNone;
const std::string kNoUid;

// Rows may be null, here and in shown: a stage can have fewer than four in a column.
void place(IReplayRow* row, float y) {
    if (row) row->rowNode()->setLocalPosition({0, y});
}
void shown(IReplayRow* row, bool on) {
    if (row) row->rowNode()->setActive(on);
}
}  // namespace

// Copies what the replay needs, so the message need not outlive the call. hero_cids follows the
// order of the entities.
ReplayReport ReplayReportOf(const ProtoMessage::MsgGuildBattleReport& report) {
    auto guild = [](const ProtoMessage::MsgGuildBattleGuild& g) {
        ReplayGuild out{g.gid(), g.guild_name(), {}};
        for (const auto& u : g.user_list()) {
            ReplayUser user{u.uid(), u.user_name(), 0, u.total_hp(), {}, {}};
            user.entities.assign(u.battle_entity_list().begin(), u.battle_entity_list().end());
            for (const auto& e : user.entities) user.hero_cids.push_back(e.config_id());
            out.users.push_back(std::move(user));
        }
        return out;
    };
    return {guild(report.attacker()), guild(report.defender()), detail::roundsOf(report.round_list())};
}

// The pending callbacks hold `this`, so they must be stopped before the engine goes.
ReplayEngine::~ReplayEngine() { Cancel(); }

// Cancels before the report is replaced, because a running sequence may hold a reference to one of
// its users.
void ReplayEngine::Load(ReplayReport report, const std::string& my_guild_id) {
    Cancel();
    _report = std::move(report);
    // When the flag is set, the red column shows the report's defender and the blue one its
    // attacker. So if the player's guild attacked, it stands in blue; if it defended, the flag is
    // off and it stands in blue again. With an empty guild id, red is the attacker.
    if (_v.own_guild_blue)
        _self_guild_is_red = !my_guild_id.empty() && my_guild_id == _report.attacker.gid;
    else
        _self_guild_is_red = _v.report_attacker_blue;
    _round_table.clear();
    // The members each column has lost before round i, which are also the indexes of its fighters:
    // `a` for red, `d` for blue, whoever attacked. If red wins rounds 0 and 1 and loses round 2,
    // the entries are (0,0), (0,1), (0,2).
    int32_t a = 0, d = 0;
    for (int32_t i = 0; i < roundCount(); ++i) {
        _round_table.push_back({i, a, d});
        if (RedWon(i))
            ++d;
        else
            ++a;
    }
    _current_round = 0;
}

// Result 1 is the report's attacker winning and 2 its defender; a value that is not red's win
// counts as blue's. Out of range gives false, which callers must not read as a win for blue.
bool ReplayEngine::RedWon(int32_t r) const {
    if (r < 0 || r >= roundCount()) return false;
    return _report.rounds[r].result == (_self_guild_is_red ? 2 : 1);
}

const std::vector<int32_t>& ReplayEngine::RedAlive(int32_t r) const {
    if (r < 0 || r >= roundCount()) return kNone;
    return _self_guild_is_red ? _report.rounds[r].alive_defend : _report.rounds[r].alive_attack;
}

const std::vector<int32_t>& ReplayEngine::BlueAlive(int32_t r) const {
    if (r < 0 || r >= roundCount()) return kNone;
    return _self_guild_is_red ? _report.rounds[r].alive_attack : _report.rounds[r].alive_defend;
}

int64_t ReplayEngine::RedHp(int32_t r) const {
    if (r < 0 || r >= roundCount()) return 0;
    return _self_guild_is_red ? _report.rounds[r].hp_defend : _report.rounds[r].hp_attack;
}

int64_t ReplayEngine::BlueHp(int32_t r) const {
    if (r < 0 || r >= roundCount()) return 0;
    return _self_guild_is_red ? _report.rounds[r].hp_attack : _report.rounds[r].hp_defend;
}

const std::string& ReplayEngine::RedUid(int32_t r) const {
    if (r < 0 || r >= roundCount()) return kNoUid;
    return _self_guild_is_red ? _report.rounds[r].uid_defender : _report.rounds[r].uid_attacker;
}

const std::string& ReplayEngine::BlueUid(int32_t r) const {
    if (r < 0 || r >= roundCount()) return kNoUid;
    return _self_guild_is_red ? _report.rounds[r].uid_attacker : _report.rounds[r].uid_defender;
}

// The health red's fighter brings into round r: what round r - 1 left him if he stays on,
// otherwise his full total. With a total of 1000 and 400 left after a won round, the next begins
// at 400; after a loss, the next member begins at his own total.
int64_t ReplayEngine::RedBeginHp(int32_t r) const {
    if (r < 0 || r >= roundCount()) return 0;
    const auto& users = red().users;
    int32_t a = _round_table[r].attack_member_index;
    if (a >= static_cast<int32_t>(users.size())) return 0;
    const ReplayUser& user = users[a];
    if (r == 0) return user.total_hp;
    // The variants tell a fighter who stays on either by the last result or by comparing his uid
    // with the one in that round.
    bool carry = _v.carry_health_after_win_only ? RedWon(r - 1) : user.uid == RedUid(r - 1);
    return carry ? RedHp(r - 1) : user.total_hp;
}

int64_t ReplayEngine::BlueBeginHp(int32_t r) const {
    if (r < 0 || r >= roundCount()) return 0;
    const auto& users = blue().users;
    int32_t d = _round_table[r].defend_member_index;
    if (d >= static_cast<int32_t>(users.size())) return 0;
    const ReplayUser& user = users[d];
    if (r == 0) return user.total_hp;
    bool carry = _v.carry_health_after_win_only ? !RedWon(r - 1) : user.uid == BlueUid(r - 1);
    return carry ? BlueHp(r - 1) : user.total_hp;
}

// Whether the front member comes in new after round p, with all his heroes fighting and his health
// bar left as ShowUser drew it.
bool ReplayEngine::freshFront(bool is_red, int32_t p) const {
    switch (_v.fresh_front) {
        case FreshFront::EmptyAliveList:
            return (is_red ? RedAlive(p) : BlueAlive(p)).empty();
        case FreshFront::LostPrevious:
            return is_red ? !RedWon(p) : RedWon(p);
        case FreshFront::HealthBelowOne:
            return (is_red ? RedHp(p) : BlueHp(p)) < 1;
    }
    return true;
}

std::string ReplayEngine::name(const std::string& raw) const { return _v.names_through_lang ? Lang::get(raw) : raw; }

// Draws the columns as they stand before `round`; roundCount() draws them after the last one, and
// a negative round leaves them hidden. It also undoes shift, which leaves rows displaced, so that
// row 0 is the front again.
void ReplayEngine::FillRound(int32_t round) {
    for (int k = 0; k < 4; ++k) {
        shown(_stage.redRow(k), false);
        shown(_stage.blueRow(k), false);
    }
    _init_red_count = 0;
    _init_blue_count = 0;
    if (round < 0) return;
    auto fill = [&](bool is_red, int32_t index, int32_t previous) {
        const ReplayGuild& guild = is_red ? red() : blue();
        int32_t& count = is_red ? _init_red_count : _init_blue_count;
        for (int k = 0; k < 4; ++k) {
            IReplayRow* row = is_red ? _stage.redRow(k) : _stage.blueRow(k);
            if (!row) continue;
            place(row, is_red ? _v.red_y[k] : _v.blue_y[k]);
            // The row is placed but stays hidden. With 6 members and the front at index 4, two
            // rows are shown and the count is 2; shift relies on that count.
            if (index >= static_cast<int32_t>(guild.users.size())) continue;
            const ReplayUser& user = guild.users[index];
            shown(row, true);
            row->ShowUser(user);
            // Rows behind the front have not fought yet, so they need no state from an earlier
            // round.
            if (k == 0) {
                if (previous < 0 || freshFront(is_red, previous)) {
                    row->AllEntityFight(true);
                } else {
                    row->RefreshAlive(is_red ? RedAlive(previous) : BlueAlive(previous));
                    row->UpdateHp(user.total_hp, is_red ? RedHp(previous) : BlueHp(previous));
                }
            }
            ++count;
            ++index;
        }
    };
    const auto [a, d] = memberIndexes(round);
    fill(true, a, round - 1);
    fill(false, d, round - 1);
}

// Fighter indexes for red and blue before `round`. Continuing the example in Load, the last entry
// is (0,2) and red lost that round, so past the end this gives (1,2).
std::pair<int32_t, int32_t> ReplayEngine::memberIndexes(int32_t round) const {
    if (round <= 0 || _round_table.empty()) return {0, 0};
    if (round < roundCount()) return {_round_table[round].attack_member_index, _round_table[round].defend_member_index};
    // After the last round its loser is gone too.
    const int32_t last = roundCount() - 1;
    const RoundData& entry = _round_table[last];
    const bool red_won = RedWon(last);
    return {entry.attack_member_index + (red_won ? 0 : 1), entry.defend_member_index + (red_won ? 1 : 0)};
}

// Jumps to the final picture without playing; OnRoundsDone is not called.
void ReplayEngine::ShowEnd() {
    Cancel();
    if (_report.rounds.empty()) return;
    FillRound(roundCount());
    showEndCounts();
}

void ReplayEngine::showEndCounts() {
    const auto [a, d] = memberIndexes(roundCount());
    _stage.ShowMemberCount(static_cast<int32_t>(red().users.size()) - a, static_cast<int32_t>(blue().users.size()) - d);
}

// The steps' callbacks test _running, so clearing it ends the chain. Calling this with nothing
// pending does no harm.
void ReplayEngine::Cancel() {
    _running = false;
    if (auto* pending = _pending.get()) pending->kill();
    _pending.reset();
}

// With no delay the step runs at once, inside this call.
void ReplayEngine::later(float seconds, void (ReplayEngine::*step)()) {
    if (seconds <= 0) return (this->*step)();
    _pending = &engine::tween::delayedCall(seconds, {this, [this, step] {
                                                         // Forgotten before the step runs, since the step
                                                         // stores its own timer in _pending and a reset
                                                         // afterwards would drop that one.
                                                         _pending.reset();
                                                         if (_running) (this->*step)();
                                                     }});
}

void ReplayEngine::Play(int32_t round) {
    Cancel();
    if (_report.rounds.empty()) return;
    // A round outside the report goes to the nearest one: of 5 rounds, 9 plays the last (4) and -1
    // the first.
    _current_round = std::clamp(round, 0, roundCount() - 1);
    _running = true;
    FillRound(_current_round);
    const RoundData& entry = _round_table[_current_round];
    // Members still standing, the present fighter included: 5 members with index 2 leaves 3.
    _stage.ShowMemberCount(static_cast<int32_t>(red().users.size()) - entry.attack_member_index,
                           static_cast<int32_t>(blue().users.size()) - entry.defend_member_index);
    later(_v.before_first_step, &ReplayEngine::step1);
}

void ReplayEngine::step1() {
    _stage.ShowRoundBanner(_current_round + 1);
    _stage.AppendLine(Lang::format("GUILD_WAR_ROUND", _current_round + 1), {});
    later(kStepSeconds, &ReplayEngine::step2);
}

void ReplayEngine::step2() {
    _stage.ShowStrike(true);
    const int32_t r = _current_round;
    const RoundData& entry = _round_table[r];
    const bool red_won = RedWon(r);
    auto drain = [&](IReplayRow* row, const ReplayGuild& guild, int32_t index, int64_t begin, int64_t end) {
        if (!row || index >= static_cast<int32_t>(guild.users.size())) return;
        row->RefreshHpDuringTime(guild.users[index].total_hp, begin, end, kStepSeconds);
    };
    // The loser's bar runs down to 0 whatever health the report gives for him; the winner's stops
    // at the reported value.
    drain(_stage.redRow(0), red(), entry.attack_member_index, RedBeginHp(r), red_won ? RedHp(r) : 0);
    drain(_stage.blueRow(0), blue(), entry.defend_member_index, BlueBeginHp(r), red_won ? 0 : BlueHp(r));
    later(kStepSeconds, &ReplayEngine::step3);
}

void ReplayEngine::step3() {
    _stage.ShowStrike(false);
    const int32_t r = _current_round;
    const RoundData& entry = _round_table[r];
    const ReplayRound& round = _report.rounds[r];
    const auto& red_users = red().users;
    const auto& blue_users = blue().users;
    // A report may have more rounds than its user lists cover; such a round gets no line but still
    // plays on.
    if (entry.attack_member_index < static_cast<int32_t>(red_users.size()) &&
        entry.defend_member_index < static_cast<int32_t>(blue_users.size())) {
        const ReplayUser& a = red_users[entry.attack_member_index];
        const ReplayUser& b = blue_users[entry.defend_member_index];
        const bool red_won = RedWon(r);
        const ReplayUser& winner = red_won ? a : b;
        const ReplayUser& loser = red_won ? b : a;
        // The guild war names the line by the red column's win, the guild battle by the report's attacker's.
        const bool second = _v.report_attacker_blue ? !red_won : red_won;
        std::string text = Lang::format(second ? "GUILD_WAR_BATTLE_REPORT_2" : "GUILD_WAR_BATTLE_REPORT_1",
                                        name(winner.name), r + 1, name(loser.name));
        // The link names the attacker first, whichever column he stands in, matching the order of
        // the report it opens.
        const bool a_attacks = a.uid == round.uid_attacker;
        _stage.AppendLine(text, {std::string(_v.link_tag), round.report_id, name(a_attacks ? a.name : b.name),
                                 name(a_attacks ? b.name : a.name)});
    }
    later(_v.step_3_to_4, &ReplayEngine::step4);
}

// Only marks the beaten front row; it stays visible for kDieSeconds before shift hides it.
void ReplayEngine::step4() {
    IReplayRow* loser = RedWon(_current_round) ? _stage.blueRow(0) : _stage.redRow(0);
    if (loser) {
        loser->AllEntityFight(false);
        loser->SetDieEffect(true);
    }
    later(kDieSeconds, &ReplayEngine::step5);
}

void ReplayEngine::step5() { shift(RedWon(_current_round)); }

void ReplayEngine::shift(bool red_won) {
    const int32_t r = _current_round;
    const RoundData& entry = _round_table[r];
    // The beaten column moves up one place; its front row goes round to the last place with the next member.
    const bool loser_red = !red_won;
    IReplayRow* winner_front = red_won ? _stage.redRow(0) : _stage.blueRow(0);
    IReplayRow* loser_front = loser_red ? _stage.redRow(0) : _stage.blueRow(0);
    const auto& loser_y = loser_red ? _v.red_y : _v.blue_y;
    // Rows in use as FillRound counted them, the beaten front included.
    const int32_t count = loser_red ? _init_red_count : _init_blue_count;
    const ReplayGuild& loser_guild = loser_red ? red() : blue();
    const int32_t index = loser_red ? entry.attack_member_index : entry.defend_member_index;

    // The front row is hidden and put at the out position at once, so it can slide in from there
    // if it is used again.
    if (loser_front) {
        loser_front->SetDieEffect(false);
        shown(loser_front, false);
        place(loser_front, loser_red ? _v.red_out_y : _v.blue_out_y);
    }
    // The winner stays in front, showing the heroes that survived this round.
    if (winner_front) winner_front->RefreshAlive(red_won ? RedAlive(r) : BlueAlive(r));

    auto& sequence = engine::tween::sequence();
    // Appended, so the rows move up one after another, each to the place of the row before it.
    for (int k = 1; k < count; ++k) {
        IReplayRow* row = loser_red ? _stage.redRow(k) : _stage.blueRow(k);
        if (row) sequence.append(engine::tween::moveLocalY(row->rowNode(), loser_y[k - 1], kSlideSeconds));
    }
    // A member comes in only when all four rows are in use and a fifth is waiting. With 6 members,
    // front index 1 brings in member 5 (1 + 4 < 6); front index 2 brings in nobody.
    const bool recycle = count == 4 && index + 4 < static_cast<int32_t>(loser_guild.users.size());
    if (recycle && loser_front) {
        const ReplayUser& next = loser_guild.users[index + count];
        // `next` refers into _report, which must not change while the sequence runs; the row is
        // filled only now, after the others have moved up.
        sequence.appendCallback({this, [this, loser_red, &next] {
                                     IReplayRow* row = loser_red ? _stage.redRow(0) : _stage.blueRow(0);
                                     shown(row, true);
                                     if (row) row->ShowUser(next);
                                 }});
        sequence.append(engine::tween::moveLocalY(loser_front->rowNode(), loser_red ? _v.red_last_y : _v.blue_last_y,
                                                  kSlideSeconds));
    }
    // The moment the slides end: four rows with a newcomer give 3 * 0.3 + 0.3 = 1.2 seconds, two
    // rows give 0.3. The max keeps an empty column from giving a negative time.
    float at = static_cast<float>(std::max(count - 1, 0)) * kSlideSeconds + (recycle ? kSlideSeconds : 0.0f);
    sequence.insertCallback(at, {this, [this] {
                                     // Reset first, because gotoNextRound may call Play, whose
                                     // Cancel would otherwise kill the sequence that is running
                                     // this callback.
                                     _pending.reset();
                                     if (_running) gotoNextRound();
                                 }});
    _pending = &sequence;
}

// Moves on through Play, which refills the rows from the report, so the positions left by shift do
// not carry over.
void ReplayEngine::gotoNextRound() {
    if (_current_round + 1 < roundCount()) {
        Play(_current_round + 1);
        return;
    }
    // The last duel's loser is gone from his guild's count too, as its column shows.
    showEndCounts();
    if (_v.end_delay <= 0) return done();
    _pending = &engine::tween::delayedCall(_v.end_delay, {this, [this] {
                                                              _pending.reset();
                                                              if (_running) done();
                                                          }});
}

// The flag is cleared before the stage is told, so a replay the stage starts from OnRoundsDone is
// not switched off again here.
void ReplayEngine::done() {
    _running = false;
    _stage.OnRoundsDone();
}

}  // namespace GuildBattle
