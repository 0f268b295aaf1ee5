#pragma once
// The replay of a guild-against-guild match, shared by the guild war, the guild league and the country war's
// guild battles. A match report is a chain of member duels: the front member of each guild fights, the loser's
// guild sends its next member and the winner stays with the health it kept. The engine walks the rounds and
// drives the scene's two columns of four member rows (red and blue) through five timed steps per round: the
// round banner, the health drain with the strike effect, the duel line in the battle log, the loser's defeat
// mark, and the column shift that brings the next member forward.
//
// What differs between the three replays is one table, ReplayVariant; the report comes in as a neutral
// ReplayReport made from each competition's report message. The engine owns its pending step and its shift
// tween and cancels both (the next-round call included) on Cancel, so a fast-forward, a member duel opened from
// the log or a scene left by the back key leaves nothing running.
//
//   GuildBattle::ReplayEngine engine{GuildBattle::kGuildWarReplay, stage};
//   engine.Load(GuildBattle::ReplayReportOf(report), my_guild_id);
//   engine.Play(0);        // from the first round
//   engine.Cancel();       // nothing further runs; Play(engine.currentRound()) starts that round again

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BattleProtocol.pb.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace ProtoMessage {
class MsgGuildBattleReport;
}

namespace GuildBattle {

struct ReplayUser {
    std::string uid;
    std::string name;
    int32_t team_no = 0;  // the league's team of this entry (1 or 2); 0 elsewhere
    int64_t total_hp = 0;
    std::vector<int32_t> hero_cids;                           // guild war and league
    std::vector<ProtoMessage::MsgBattleEntityInfo> entities;  // the country war's guild battles
};

struct ReplayGuild {
    std::string gid;
    std::string name;
    std::vector<ReplayUser> users;  // in fighting order
};

struct ReplayRound {
    std::string report_id;
    std::string uid_attacker;
    std::string uid_defender;
    int32_t result = 0;  // 1: the attacking member won the duel; 2: the defending one
    std::vector<int32_t> alive_attack;
    std::vector<int32_t> alive_defend;
    int64_t hp_attack = 0;
    int64_t hp_defend = 0;
};

struct ReplayReport {
    ReplayGuild attacker;
    ReplayGuild defender;
    std::vector<ReplayRound> rounds;
};

// The guild war's and the league's report messages (the same field names; the league's users add `team_no`).
template <class Report>
ReplayReport ReplayReportOf(const Report& report);
// The country war's guild battle: heroes as battle entities.
ReplayReport ReplayReportOf(const ProtoMessage::MsgGuildBattleReport& report);

// How a later round tells a member who comes on fresh from one who stays in front.
enum class FreshFront {
    EmptyAliveList,  // the side's alive list of the previous round is empty
    LostPrevious,    // the side lost the previous round
    HealthBelowOne,  // the side's health after the previous round is below 1
};

// The table of what differs between the replays.
struct ReplayVariant {
    std::string_view link_tag;  // the battle log's duel links: "guild_war", "guild_aspl", "country_war"
    bool own_guild_blue;        // the player's guild, when it fought, is always drawn in the blue column
    bool report_attacker_blue;  // without the swap: the report's attacker fills the blue rows
    bool names_through_lang;    // guild and member names may be text keys
    FreshFront fresh_front;
    bool carry_health_after_win_only;  // a member keeps its health only when its side won the previous round
    float before_first_step;           // after the columns are filled
    float step_3_to_4;                 // from the duel line to the defeat mark
    float end_delay;                   // after the last shift
    std::array<float, 4> red_y;        // the rows' places, front first: a row's height and a gap apart,
    std::array<float, 4> blue_y;       // the last blue one a gap above the screen's bottom
    float red_out_y, blue_out_y;       // where a beaten front row jumps before it is recycled
    float red_last_y, blue_last_y;     // where a recycled row slides in
};

inline constexpr ReplayVariant kGuildWarReplay{
    "guild_war",
    true,
    false,
    false,
    FreshFront::EmptyAliveList,
    false,
    0.0f,
    0.1f,
    0.0f,
    {-159, -10, 139, 288},
    {471, 321, 171, 21},
    600,
    -300,
    288,
    21,
};
inline constexpr ReplayVariant kCountryWarReplay{
    "country_war",
    false,
    true,
    true,
    FreshFront::LostPrevious,
    false,
    0.3f,
    0.2f,
    0.5f,
    {-157, -9, 139, 289},
    {471, 321, 171, 21},
    600,
    -300,
    288,
    21,
};

// The guild league: a fresh front row is told by its health, and a member keeps its health only when its side
// won the round before (a member's second team follows its beaten first team at full health).
inline constexpr ReplayVariant kGuildASPLReplay{
    "guild_aspl",
    true,
    false,
    false,
    FreshFront::HealthBelowOne,
    true,
    0.0f,
    0.1f,
    0.0f,
    {-159, -10, 139, 288},
    {471, 321, 171, 21},
    600,
    -300,
    288,
    21,
};

// One member row of a replay column.
class IReplayRow {
  public:
    virtual ~IReplayRow() = default;
    virtual engine::Node* rowNode() = 0;
    virtual void ShowUser(const ReplayUser& user) = 0;  // name, hero slots, a full bar
    virtual void AllEntityFight(bool fighting) = 0;     // every hero ringed, or every hero shaded
    virtual void RefreshAlive(const std::vector<int32_t>& alive_cids) = 0;
    virtual void UpdateHp(int64_t total, int64_t remain) = 0;
    virtual void RefreshHpDuringTime(int64_t total, int64_t begin, int64_t end, float seconds) = 0;
    virtual void SetDieEffect(bool shown) = 0;
};

// What the engine draws on besides the rows.
class IReplayStage {
  public:
    virtual ~IReplayStage() = default;
    virtual IReplayRow* redRow(int index) = 0;  // 0 is the front
    virtual IReplayRow* blueRow(int index) = 0;
    virtual void ShowRoundBanner(int32_t round_number) = 0;
    virtual void ShowStrike(bool shown) = 0;
    virtual void AppendLine(const std::string& text, const std::vector<std::string>& link) = 0;
    virtual void ShowMemberCount(int32_t red, int32_t blue) = 0;
    // The last round has ended (after the variant's end delay).
    virtual void OnRoundsDone() = 0;
};

// The members who fight round i: their index in the red and the blue guild's users.
struct RoundData {
    int32_t round = 0;
    int32_t attack_member_index = 0;  // red
    int32_t defend_member_index = 0;  // blue
};

class ReplayEngine : public engine::Object {
  public:
    ReplayEngine(const ReplayVariant& variant, IReplayStage& stage) : _v(variant), _stage(stage) {}
    ~ReplayEngine() override;

    // Takes the report, chooses the sides by the player's guild and builds the round table. Cancels a replay
    // that runs.
    void Load(ReplayReport report, const std::string& my_guild_id);
    // Cancels what runs and plays from `round` (clamped into the report; nothing for a report without rounds).
    void Play(int32_t round);
    // Stops the chain: the pending step and the running shift with its next-round call are dropped.
    void Cancel();
    // Fills the columns as they stand at the start of `round`; from `roundCount()` on, as the match ended.
    void FillRound(int32_t round);
    // Stops the chain and shows the match as it ended: the members left standing, each side's count of them.
    void ShowEnd();

    bool running() const { return _running; }
    int32_t currentRound() const { return _current_round; }
    int32_t roundCount() const { return static_cast<int32_t>(_report.rounds.size()); }
    bool selfIsRed() const { return _self_guild_is_red; }
    const ReplayGuild& red() const { return _self_guild_is_red ? _report.defender : _report.attacker; }
    const ReplayGuild& blue() const { return _self_guild_is_red ? _report.attacker : _report.defender; }
    const std::vector<RoundData>& roundTable() const { return _round_table; }
    // Read through the side choice: whether red won round r, and each side's values after it.
    bool RedWon(int32_t r) const;
    const std::vector<int32_t>& RedAlive(int32_t r) const;
    const std::vector<int32_t>& BlueAlive(int32_t r) const;
    int64_t RedHp(int32_t r) const;
    int64_t BlueHp(int32_t r) const;
    const std::string& RedUid(int32_t r) const;
    const std::string& BlueUid(int32_t r) const;
    // Where each side's front member starts and ends round r's health drain.
    int64_t RedBeginHp(int32_t r) const;
    int64_t BlueBeginHp(int32_t r) const;

  private:
    void later(float seconds, void (ReplayEngine::*step)());
    void step1();
    void step2();
    void step3();
    void step4();
    void step5();
    void shift(bool red_won);
    void gotoNextRound();
    void done();
    std::string name(const std::string& raw) const;
    bool freshFront(bool red, int32_t previous) const;
    // The red and blue members at the front at the start of `round`, past the last round as the match ended.
    std::pair<int32_t, int32_t> memberIndexes(int32_t round) const;
    // Each side's count of the members left standing once the match ended.
    void showEndCounts();

    const ReplayVariant& _v;
    IReplayStage& _stage;
    ReplayReport _report;
    std::vector<RoundData> _round_table;
    bool _self_guild_is_red = false;
    bool _running = false;
    int32_t _current_round = 0;
    int32_t _init_red_count = 0;
    int32_t _init_blue_count = 0;
    engine::Ref<engine::Tween> _pending;  // the next step, or the shift sequence
};

}  // namespace GuildBattle

#include "Game/GuildBattle/GuildBattleReplayReports.h"
