// The guild competitions' brackets and their stored duel reports: the guild war's, the league's and the golden
// apple's season, bracket, last seasons, qualifying lists, guesses, the current match and a match fetched for its
// replay. Each goes out as the competition's screens send it and comes back over the client's HTTP road; then what
// the bracket drawings and the guessing dialog read runs over whatever was stored (the match views, the bracket
// places of each match number), and the packed report of every stored match is unpacked and walked as its replay
// walks it: sides chosen by the player's guild, each round's members, winner, survivors and health.
#include "Game/Battle/StoredReport.h"
#include "Game/GoldenApple/GuildAppleManager.h"
#include "Game/GoldenApple/GuildAppleUtils.h"
#include "Game/GuildBattle/GuildBattleReplay.h"
#include "Game/GuildBattle/GuildBattleSteps.h"
#include "Game/GuildLeague/GuildASPLManager.h"
#include "Game/GuildWar/GuildWarMananger.h"
#include "ReplyRoad.h"

namespace {

// A replay's two columns with nothing to draw: what the engine asks of them is checked instead.
class Row : public GuildBattle::IReplayRow {
  public:
    explicit Row(engine::Node* node) : node_(node) {}
    engine::Node* rowNode() override { return node_; }
    void ShowUser(const GuildBattle::ReplayUser&) override {}
    void AllEntityFight(bool) override {}
    void RefreshAlive(const std::vector<int32_t>&) override {}
    void UpdateHp(int64_t, int64_t) override {}
    void RefreshHpDuringTime(int64_t, int64_t, int64_t, float seconds) override {
        if (!(seconds >= 0)) __builtin_trap();
    }
    void SetDieEffect(bool) override {}

  private:
    engine::Node* node_;
};

class Stage : public GuildBattle::IReplayStage {
  public:
    Stage() {
        engine::Node* root = engine::Node::create("replay");
        for (int i = 0; i < 4; ++i) {
            red_.emplace_back(engine::Node::create("red", root));
            blue_.emplace_back(engine::Node::create("blue", root));
        }
    }
    GuildBattle::IReplayRow* redRow(int index) override { return &red_.at(index); }
    GuildBattle::IReplayRow* blueRow(int index) override { return &blue_.at(index); }
    void ShowRoundBanner(int32_t) override {}
    void ShowStrike(bool) override {}
    void AppendLine(const std::string&, const std::vector<std::string>&) override {}
    void ShowMemberCount(int32_t red, int32_t blue) override {
        if (red < 0 || blue < 0) __builtin_trap();
    }
    void OnRoundsDone() override {}

  private:
    std::vector<Row> red_, blue_;
};

// Walks a report's rounds as the replay does, each round filled as it stands at its start, and starts the
// replay and stops it at once (the engine keeps nothing running after Cancel).
void walk(const GuildBattle::ReplayVariant& variant, GuildBattle::ReplayReport report, const std::string& gid) {
    static Stage stage;
    GuildBattle::ReplayEngine engine{variant, stage};
    engine.Load(std::move(report), gid);
    if (engine.roundTable().size() > static_cast<size_t>(engine.roundCount())) __builtin_trap();
    for (int32_t r = 0; r < engine.roundCount(); ++r) {
        engine.FillRound(r);
        (void)engine.RedWon(r);
        (void)engine.RedAlive(r);
        (void)engine.BlueAlive(r);
        (void)engine.RedHp(r);
        (void)engine.BlueHp(r);
        (void)engine.RedUid(r);
        (void)engine.BlueUid(r);
        (void)engine.RedBeginHp(r);
        (void)engine.BlueBeginHp(r);
    }
    engine.Play(0);
    engine.Cancel();
    if (engine.running()) __builtin_trap();
}

template <class Report, class PK>
void replayOf(const PK& pk, const GuildBattle::ReplayVariant& variant, const std::string& gid) {
    (void)GuildBattle::Top32Ranks(pk.pk_no());
    (void)GuildBattle::BracketSize(pk.pk_no());
    (void)GuildBattle::AreaOfTop32(pk.pk_no());
    (void)GuildBattle::AreaColour(pk.pk_no());
    (void)GuildBattle::StepExponent(pk.step());
    (void)GuildBattle::GetNumberByStep(pk.step());
    if (pk.fight_data().empty()) return;
    Report report;
    if (!DecodeStoredReport(pk.fight_data(), report)) {
        if (report.ByteSizeLong() != 0) __builtin_trap();  // a refused report leaves nothing behind
        return;
    }
    walk(variant, GuildBattle::ReplayReportOf(report), gid);
}

template <class Holder, class Report>
void readCompetition(Holder& holder, const GuildBattle::ReplayVariant& variant) {
    const std::string gid = holder.myGuildId();
    (void)holder.seasonView();
    (void)holder.CanGuess();
    (void)holder.NeedRequest();
    // One view per bracket match, each found again by its number.
    const auto bracket = holder.bracketView();
    if (bracket.size() != holder.pk_maps.size()) __builtin_trap();
    for (const auto& match : bracket)
        if (!holder.pk_maps.contains(match.pk_no)) __builtin_trap();
    (void)holder.guessViews();
    for (const auto& pk : holder.pk_maps.values()) replayOf<Report>(pk, variant, gid);
    for (const auto& pk : holder.qualifying_pk_list) replayOf<Report>(pk, variant, gid);
    if (holder.pk) replayOf<Report>(*holder.pk, variant, gid);
}

void readAll() {
    readCompetition<GuildWarMananger, ProtoMessage::MsgGuildWarPKReport>(GuildWarMananger::getInstance(),
                                                                         GuildBattle::kGuildWarReplay);
    readCompetition<GuildASPLManager, ProtoMessage::MsgGuildASPLPKReport>(GuildASPLManager::getInstance(),
                                                                          GuildBattle::kGuildASPLReplay);
    auto& apple = GuildAppleManager::getInstance();
    (void)apple.CanSignUp();
    (void)apple.CanSupport();
    (void)apple.CanMobai();
    (void)apple.show_pre_champion();
    for (int32_t round = 0; round <= 6; ++round) {
        (void)apple.heroOfRound(round);
        (void)GuildAppleUtils::GetPKTitle(round);
        if (apple.guild) (void)apple.knockoutOf(round, apple.guild->gid());
    }
    auto readPk = [&apple](const GuildAppleManager::PK& pk) {
        (void)GuildAppleUtils::Top32Places(pk.pk_no());
        (void)GuildAppleUtils::GetNumberByStep(pk.step());
        if (apple.findPK(pk.pk_id()) == nullptr) __builtin_trap();  // every stored match is found by its id
        (void)GuildAppleUtils::DecodeReport(pk.fight_data());
    };
    for (const auto& [pk_no, pk] : apple.pk_maps) readPk(pk);
    for (const auto& pk : apple.qualifying_pk_list) readPk(pk);
}

// The match a request names: the first of the holder's bracket, or one it does not hold.
template <class Holder>
std::string aMatch(Holder& holder) {
    return holder.pk_maps.empty() ? std::string("pk-1") : holder.pk_maps.values().front().pk_id();
}

// A match fetched for its replay is walked here instead of opening the replay scene.
template <class Holder, class Report>
void fetchMatch(Holder& holder, const GuildBattle::ReplayVariant& variant) {
    holder.RequestGetGuildPKInfo(aMatch(holder), {&holder, [&holder, &variant](const typename Holder::PK& pk) {
                                                      replayOf<Report>(pk, variant, holder.myGuildId());
                                                  }});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ReplyRoad road;
    static const bool gates = [] {
        User::level = 60;
        return true;
    }();
    (void)gates;
    auto& war = GuildWarMananger::getInstance();
    auto& league = GuildASPLManager::getInstance();
    auto& apple = GuildAppleManager::getInstance();
    // The golden apple answers a list it fetched under a minute ago from what it holds: each is asked afresh.
    auto fresh = [&apple](void (GuildAppleManager::*request)()) {
        return [&apple, request] {
            apple.ClearReuqestTime();
            (apple.*request)();
        };
    };
    static const std::vector<fuzz::Request> requests = {
        {"war login", [&war] { war.RequestLogin(); }},
        {"war info", [&war] { war.RequestInfo(); }},
        {"war bracket", [&war] { war.RequestPKList(); }},
        {"war last season", [&war] { war.RequestLastSeasonPKList(2); }},
        {"war qualifying", [&war] { war.RequestQualifyingPKList(3); }},
        {"war guesses", [&war] { war.RequestGuessInfo(); }},
        {"war current match", [&war] { war.RequestFightingPKInfo(); }},
        {"war match",
         [&war] {
             fetchMatch<GuildWarMananger, ProtoMessage::MsgGuildWarPKReport>(war, GuildBattle::kGuildWarReplay);
         }},
        {"league login", [&league] { league.RequestLogin(); }},
        {"league info", [&league] { league.RequestInfo(); }},
        {"league bracket", [&league] { league.RequestPKList(); }},
        {"league last season", [&league] { league.RequestLastSeasonPKList(2); }},
        {"league guesses", [&league] { league.RequestGuessInfo(); }},
        {"league current match", [&league] { league.RequestFightingPKInfo(); }},
        {"league match",
         [&league] {
             fetchMatch<GuildASPLManager, ProtoMessage::MsgGuildASPLPKReport>(league, GuildBattle::kGuildASPLReplay);
         }},
        {"apple login", [&apple] { apple.RequestLogin(); }},
        {"apple info", [&apple] { apple.RequestInfo(); }},
        {"apple qualifying", fresh(&GuildAppleManager::RequestQualifyingPKList)},
        {"apple bracket", fresh(&GuildAppleManager::RequestPKList)},
        {"apple whole bracket", [&apple] { apple.RequestPKListAll(); }},
        {"apple champion", fresh(&GuildAppleManager::RequestChampion)},
    };
    road.play(requests, data, size, readAll);
    return 0;
}
