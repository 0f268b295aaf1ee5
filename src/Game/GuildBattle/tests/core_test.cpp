// The guild battle core on its own: the bracket arithmetic, the bracket map, and the replay engine driven on a
// stage of plain rows, with its timing and its stopping.

#include <gtest/gtest.h>

#include <set>

#include "Game/GuildBattle/GuildBattleHolder.h"
#include "Game/GuildBattle/GuildBattleReplay.h"
#include "Game/GuildBattle/GuildBattleSteps.h"
#include "GuildWarProtocol.pb.h"
#include "engine/core/Node.h"
#include "framework/ui/tests/UITestKit.h"

namespace {
using namespace GuildBattle;

TEST(GuildBattleSteps, KnockoutStepsSeedsAndAreas) {
    const std::pair<int, int> sizes[] = {{0, 0}, {1, 0}, {2, 32}, {3, 16}, {4, 8}, {5, 4}, {6, 2}, {7, 0}, {-1, 0}};
    for (auto [step, size] : sizes) EXPECT_EQ(GetNumberByStep(step), size) << step;
    EXPECT_EQ(Top32Ranks(1212), std::make_pair(13, 20));
    EXPECT_FALSE(Top32Ranks(111));
    std::set<int> ranks;
    for (const auto& [no, pair] : Top32PKMaps()) {
        EXPECT_EQ(pair.first + pair.second, 33) << no;
        ranks.insert(pair.first);
        ranks.insert(pair.second);
    }
    EXPECT_EQ(ranks.size(), 32u);
    const std::pair<int, int> brackets[] = {{1111, 32}, {2222, 32}, {111, 16}, {222, 16}, {22, 8}, {1, 8}, {0, 8}};
    for (auto [no, size] : brackets) EXPECT_EQ(BracketSize(no), size) << no;
    const std::pair<int, int> areas[] = {{1111, 1}, {1122, 1}, {1211, 2}, {2122, 3}, {2211, 4}, {2222, 4}, {12, 1}};
    for (auto [no, area] : areas) EXPECT_EQ(AreaOfTop32(no), area) << no;
    EXPECT_EQ(AreaColour(1211), 2);
    EXPECT_EQ(AreaColour(1111), 1);
    EXPECT_EQ(AreaColour(2221), 4);
    EXPECT_EQ(AreaTop32(2), (std::array<int32_t, 4>{1211, 1212, 1221, 1222}));
    EXPECT_EQ(AreaTop16(4), (std::array<int32_t, 2>{221, 222}));
    EXPECT_EQ(AreaTop8(3), 21);
}

TEST(GuildBattlePkMap, KeepsFirstAppearanceAndHoldsTheFinalUnderZero) {
    PkMap<ProtoMessage::MsgGuildWarPKInfo> map;
    auto match = [](int no, const char* id) {
        ProtoMessage::MsgGuildWarPKInfo pk;
        pk.set_pk_no(no);
        pk.set_pk_id(id);
        return pk;
    };
    map.put(2, match(2, "a"));
    map.put(0, match(0, "final"));  // the final's number is never written on the wire: it reads as 0
    map.put(1, match(1, "b"));
    map.put(2, match(2, "c"));
    ASSERT_EQ(map.size(), 3u);
    EXPECT_EQ(map.values()[0].pk_id(), "c");
    EXPECT_EQ(map.values()[1].pk_id(), "final");
    ASSERT_TRUE(map.find(0));
    EXPECT_EQ(map.find(0)->pk_id(), "final");
    EXPECT_FALSE(map.find(11));
}

// A row that records what the engine asks of it.
struct FakeRow : IReplayRow {
    engine::Node* n;
    std::string user;
    int64_t total = 0, value = 0, drain_begin = -1, drain_end = -1;
    bool fighting = false, dead = false;
    std::vector<int32_t> alive;
    explicit FakeRow(engine::Node* parent) : n(engine::Node::create("row", parent)) {}
    engine::Node* rowNode() override { return n; }
    void ShowUser(const ReplayUser& u) override {
        user = u.uid;
        total = value = u.total_hp;
    }
    void AllEntityFight(bool f) override { fighting = f; }
    void RefreshAlive(const std::vector<int32_t>& a) override { alive = a; }
    void UpdateHp(int64_t t, int64_t r) override {
        total = t;
        value = r;
    }
    void RefreshHpDuringTime(int64_t t, int64_t b, int64_t e, float) override {
        total = t;
        drain_begin = b;
        drain_end = e;
    }
    void SetDieEffect(bool d) override { dead = d; }
};

struct FakeStage : IReplayStage {
    engine::Node* root = engine::Node::create("stage");
    std::vector<std::unique_ptr<FakeRow>> red, blue;
    std::vector<std::string> lines;
    std::vector<std::vector<std::string>> links;
    int done = 0;
    std::pair<int, int> counts{-1, -1};
    FakeStage() {
        for (int i = 0; i < 4; ++i) {
            red.push_back(std::make_unique<FakeRow>(root));
            blue.push_back(std::make_unique<FakeRow>(root));
        }
    }
    IReplayRow* redRow(int i) override { return red[i].get(); }
    IReplayRow* blueRow(int i) override { return blue[i].get(); }
    void ShowRoundBanner(int32_t) override {}
    void ShowStrike(bool) override {}
    void AppendLine(const std::string& text, const std::vector<std::string>& link) override {
        lines.push_back(text);
        links.push_back(link);
    }
    void ShowMemberCount(int32_t r, int32_t b) override { counts = {r, b}; }
    void OnRoundsDone() override { ++done; }
};

ReplayUser user(const std::string& uid, int64_t hp) { return {uid, uid, 0, hp, {1, 2}, {}}; }

// Guild A (a1..a5) against guild B (b1, b2): a1 beats b1, then b2 beats a1, then a2 beats b2.
ReplayReport chain() {
    ReplayReport r;
    r.attacker = {"A", "Alpha", {user("a1", 100), user("a2", 100), user("a3", 100), user("a4", 100), user("a5", 100)}};
    r.defender = {"B", "Beta", {user("b1", 100), user("b2", 100)}};
    r.rounds = {{"r1", "a1", "b1", 1, {1}, {}, 60, 0},
                {"r2", "a1", "b2", 2, {}, {2}, 0, 30},
                {"r3", "a2", "b2", 1, {1, 2}, {}, 80, 0}};
    return r;
}

class Replay : public ::testing::Test {
  protected:
    void SetUp() override { uitest::setUp({}); }
    void seconds(double s) { uitest::frames(static_cast<int>(s * 60 + 0.5)); }
    FakeStage stage;
};

TEST_F(Replay, RoundTableAndSidesFollowTheChainAndThePlayersGuild) {
    ReplayEngine engine{kGuildWarReplay, stage};
    engine.Load(chain(), "B");
    EXPECT_FALSE(engine.selfIsRed());
    ASSERT_EQ(engine.roundTable().size(), 3u);
    EXPECT_EQ(engine.roundTable()[1].attack_member_index, 0);
    EXPECT_EQ(engine.roundTable()[1].defend_member_index, 1);
    EXPECT_EQ(engine.roundTable()[2].attack_member_index, 1);
    // The member who stays keeps what the last duel left; a fresh one begins full.
    EXPECT_EQ(engine.RedBeginHp(1), 60);
    EXPECT_EQ(engine.BlueBeginHp(1), 100);
    EXPECT_EQ(engine.BlueBeginHp(2), 30);
    EXPECT_EQ(engine.RedBeginHp(2), 100);

    // The player's guild as the report's attacker is drawn blue: red reads the defender's fields.
    engine.Load(chain(), "A");
    EXPECT_TRUE(engine.selfIsRed());
    EXPECT_EQ(engine.red().gid, "B");
    EXPECT_FALSE(engine.RedWon(0));
    EXPECT_TRUE(engine.RedWon(1));
    EXPECT_EQ(engine.RedHp(1), 30);

    // The country war never swaps: the attacker is always blue.
    ReplayEngine battle{kCountryWarReplay, stage};
    battle.Load(chain(), "B");
    EXPECT_TRUE(battle.selfIsRed());
    EXPECT_EQ(battle.blue().gid, "A");
}

TEST_F(Replay, PlaysEveryRoundWithItsStepsAndEndsOnce) {
    ReplayEngine engine{kGuildWarReplay, stage};
    engine.Load(chain(), "");
    engine.Play(0);
    EXPECT_EQ(stage.counts, std::make_pair(5, 2));
    EXPECT_EQ(stage.red[0]->user, "a1");
    EXPECT_EQ(stage.blue[1]->user, "b2");
    seconds(1.05);
    EXPECT_EQ(stage.red[0]->drain_begin, 100);
    EXPECT_EQ(stage.red[0]->drain_end, 60);
    EXPECT_EQ(stage.blue[0]->drain_end, 0);
    seconds(1.0);
    ASSERT_EQ(stage.links.size(), 2u);
    EXPECT_EQ(stage.links[1], (std::vector<std::string>{"guild_war", "r1", "a1", "b1"}));
    seconds(0.7);
    EXPECT_TRUE(stage.blue[0]->dead || !stage.blue[0]->n->activeSelf());
    seconds(10);
    EXPECT_EQ(stage.done, 1);
    EXPECT_FALSE(engine.running());
    EXPECT_EQ(engine.currentRound(), 2);
    // Played to its end, the counts are those the match ended with: b2, beaten last, is gone from Beta's too.
    EXPECT_EQ(stage.counts, std::make_pair(4, 0));
}

TEST_F(Replay, ShowEndStopsAndShowsTheMembersLeftAsTheMatchEnded) {
    ReplayEngine engine{kGuildWarReplay, stage};
    engine.Load(chain(), "");
    engine.Play(0);
    seconds(1.05);
    engine.ShowEnd();
    // a2 beat b2, the last of Beta: four of Alpha stand, a2 at the front with what the duel left it.
    EXPECT_EQ(stage.counts, std::make_pair(4, 0));
    EXPECT_EQ(stage.red[0]->user, "a2");
    EXPECT_EQ(stage.red[0]->value, 80);
    EXPECT_EQ(stage.red[0]->alive, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(stage.red[3]->user, "a5");
    for (const auto& row : stage.blue) EXPECT_FALSE(row->n->activeSelf());
    seconds(10);
    EXPECT_EQ(stage.done, 0);
    EXPECT_EQ(stage.counts, std::make_pair(4, 0));
}

TEST_F(Replay, CancelDropsThePendingStepAndTheShiftWithItsNextRound) {
    ReplayEngine engine{kGuildWarReplay, stage};
    engine.Load(chain(), "");
    engine.Play(0);
    // Into the column shift of round 1 (at 2.6 s), then stop: nothing raises the round or plays on.
    seconds(2.65);
    engine.Cancel();
    const auto lines = stage.lines.size();
    seconds(10);
    EXPECT_EQ(engine.currentRound(), 0);
    EXPECT_EQ(stage.lines.size(), lines);
    EXPECT_EQ(stage.done, 0);
    // Played again, the round starts over from its first step.
    engine.Play(engine.currentRound());
    seconds(20);
    EXPECT_EQ(stage.done, 1);
}
}  // namespace

// The shared replay scene and guessing dialog compile for a twin's rows and layouts.
#include "Game/GuildBattle/widgets/GuildFightStage.h"
#include "Game/GuildWar/ui/GuildWarGuessingUIDialog.h"

namespace {
class StageOfRows : public GuildBattle::FightStage<HongUITpl, LanUITpl> {
  public:
    StageOfRows() : FightStage(GuildBattle::kGuildWarReplay) {}
    void ShowMemberCount(int32_t red, int32_t blue) override { ShowCounts(red, blue); }
    void OnRoundsDone() override {}
};
TEST(GuildBattleWidgets, AHealthBarDrainsInTwentyEvenStepsASecondToItsEnd) {
    auto drain = GuildBattle::HpDrain::Make(1000, 900, 130, 1.0f);
    EXPECT_EQ(drain.count, 20);  // 1 / 0.05 in double precision would give 19
    EXPECT_EQ(drain.step, 38);   // (900 - 130) / 20, whole units
    int64_t value = 0;
    std::vector<int64_t> seen;
    while (drain.Tick(value)) seen.push_back(value);
    ASSERT_EQ(seen.size(), 20u);
    EXPECT_EQ(seen.front(), 862);
    EXPECT_EQ(seen.back(), 140);
    EXPECT_EQ(value, 130);  // the last tick lands on the end value
}

TEST(GuildBattleWidgets, AStageAndADialogOfTheSharedBasesAreMade) {
    StageOfRows stage;
    EXPECT_EQ(stage.redRow(4), nullptr);
    GuildWarGuessingUIDialog dialog;
    EXPECT_EQ(dialog.shownGuess(), nullptr);
}
}  // namespace
