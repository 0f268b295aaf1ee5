// The league's replay on the shared engine with the league's variant: a member's second team that follows its
// beaten first team starts at full health, a winner carries its health on, a fresh front row is told by its
// health, the battle log's lines carry the league's link, and a stopped replay runs nothing more.

#include <gtest/gtest.h>

#include "Game/GuildBattle/GuildBattleReplay.h"
#include "framework/ui/tests/UITestKit.h"

namespace {
using namespace GuildBattle;

struct Row : IReplayRow {
    engine::Node* n;
    std::string user;
    int64_t begin = -1, end = -1, value = 0;
    bool fighting = false;
    explicit Row(engine::Node* parent) : n(engine::Node::create("row", parent)) {}
    engine::Node* rowNode() override { return n; }
    void ShowUser(const ReplayUser& u) override {
        user = u.uid + "-" + std::to_string(u.team_no);
        value = u.total_hp;
    }
    void AllEntityFight(bool f) override { fighting = f; }
    void RefreshAlive(const std::vector<int32_t>&) override { fighting = false; }
    void UpdateHp(int64_t, int64_t r) override { value = r; }
    void RefreshHpDuringTime(int64_t, int64_t b, int64_t e, float) override {
        begin = b;
        end = e;
    }
    void SetDieEffect(bool) override {}
};

struct Stage : IReplayStage {
    engine::Node* root = engine::Node::create("stage");
    std::vector<std::unique_ptr<Row>> red, blue;
    std::vector<std::vector<std::string>> links;
    int done = 0;
    Stage() {
        for (int i = 0; i < 4; ++i) {
            red.push_back(std::make_unique<Row>(root));
            blue.push_back(std::make_unique<Row>(root));
        }
    }
    IReplayRow* redRow(int i) override { return red[i].get(); }
    IReplayRow* blueRow(int i) override { return blue[i].get(); }
    void ShowRoundBanner(int32_t) override {}
    void ShowStrike(bool) override {}
    void AppendLine(const std::string&, const std::vector<std::string>& link) override {
        if (!link.empty()) links.push_back(link);
    }
    void ShowMemberCount(int32_t, int32_t) override {}
    void OnRoundsDone() override { ++done; }
};

ReplayUser team(const std::string& uid, int32_t no, int64_t hp) { return {uid, uid, no, hp, {1, 2, 3}, {}}; }

// The player's guild Dawnguard attacks: its member 7 fields two teams. 7/1 beats k/1, k/2 beats 7/1, then
// 7/2 (the same member) comes on against k/2 and wins.
ReplayReport match() {
    ReplayReport r;
    r.attacker = {"g-1001", "Dawnguard", {team("7", 1, 9000), team("7", 2, 5000), team("8", 1, 6000)}};
    r.defender = {"g-2001", "Ironhold", {team("k", 1, 7000), team("k", 2, 4200)}};
    r.rounds = {{"d0", "7", "k", 1, {1, 2}, {}, 6200, 0},
                {"d1", "7", "k", 2, {}, {3}, 0, 3100},
                {"d2", "7", "k", 1, {2}, {}, 2500, 0}};
    return r;
}

class LeagueReplay : public ::testing::Test {
  protected:
    void SetUp() override { uitest::setUp({}); }
    void seconds(double s) { uitest::frames(static_cast<int>(s * 60 + 0.5)); }
    Stage stage;
};

TEST_F(LeagueReplay, ASecondTeamAfterTheBeatenFirstStartsFullAndAWinnerCarriesItsHealth) {
    ReplayEngine engine{kGuildASPLReplay, stage};
    engine.Load(match(), "g-1001");
    // The player's guild fought as the report's attacker: the sides are exchanged and it is drawn in blue.
    ASSERT_TRUE(engine.selfIsRed());
    EXPECT_EQ(engine.blue().gid, "g-1001");
    EXPECT_EQ(engine.BlueBeginHp(0), 9000);
    EXPECT_EQ(engine.BlueBeginHp(1), 6200);  // the winner of round 0 goes on with what it kept
    EXPECT_EQ(engine.RedBeginHp(1), 4200);   // a fresh team
    // 7's second team has the uid of the team just beaten: it starts at its own full health, not at 0.
    EXPECT_EQ(engine.BlueBeginHp(2), 5000);
    EXPECT_EQ(engine.RedBeginHp(2), 3100);

    engine.Play(0);
    seconds(20);
    EXPECT_EQ(stage.done, 1);
    ASSERT_EQ(stage.links.size(), 3u);
    EXPECT_EQ(stage.links[0][0], "guild_aspl");
    EXPECT_EQ(stage.links[2][1], "d2");
}

TEST_F(LeagueReplay, AStoppedReplayRunsNothingMoreAndStartsAgainWhereItIsToldTo) {
    ReplayEngine engine{kGuildASPLReplay, stage};
    engine.Load(match(), "g-1001");
    engine.Play(0);
    // Stopped in the middle of round 0's column shift (Fast, a duel opened from the log, the scene left).
    seconds(2.75);
    engine.Cancel();
    seconds(20);
    EXPECT_EQ(stage.done, 0);
    EXPECT_EQ(engine.currentRound(), 0);
    EXPECT_FALSE(engine.running());
    // The way back from a duel plays the round that was playing; a new opening plays from round 0.
    engine.Play(engine.currentRound());
    seconds(1.5);
    EXPECT_EQ(stage.blue[0]->begin, 9000);
    engine.Play(0);
    seconds(20);
    EXPECT_EQ(stage.done, 1);
}

}  // namespace

#include "Game/GuildBattle/widgets/WholeSeasonBracket.h"

namespace {

struct SeasonRow : GuildBattle::ISeasonRow {
    GuildBattle::SeasonRowInfo shown;
    void SetInfo(const GuildBattle::SeasonRowInfo& info) override { shown = info; }
};

GuildBattle::MatchView seasonMatch(int32_t pk_no, const std::string& a, const std::string& d, const std::string& w) {
    GuildBattle::MatchView m;
    m.pk_no = pk_no;
    m.attack.gid = a;
    m.defend.gid = d;
    m.winner = w;
    m.status = w.empty() ? 0 : 2;
    return m;
}

TEST(LeagueSeasonBracket, EachDrawingNamesItsOwnChampionAndAPlayerWithoutAGuildIsFramedNowhere) {
    std::vector<SeasonRow> left(16), right(16);
    std::vector<GuildBattle::ISeasonRow*> l, r;
    for (auto& row : left) l.push_back(&row);
    for (auto& row : right) r.push_back(&row);
    GuildBattle::WholeSeasonBracket bracket{l, r, [](std::string_view) -> engine::Image* { return nullptr; }, nullptr};
    // Last season: the final won by g-1.
    bracket.Draw({seasonMatch(1111, "g-1", "g-2", "g-1"), seasonMatch(0, "g-1", "g-9", "g-1")}, "g-1", true);
    EXPECT_EQ(bracket.champion(), "g-1");
    EXPECT_TRUE(left[0].shown.winner);
    EXPECT_TRUE(left[0].shown.if_my_guild);
    EXPECT_EQ(left[0].shown.rank, 1);
    EXPECT_EQ(left[1].shown.rank, 32);
    // This season, not as far as its final: no champion, not last season's.
    bracket.Draw({seasonMatch(1111, "g-1", "g-2", "g-1")}, "g-1", true);
    EXPECT_EQ(bracket.champion(), GuildBattle::WholeSeasonBracket::kNoChampion);
    EXPECT_FALSE(left[0].shown.winner);
    // A player without a guild: no row is the player's, a bye's empty id included.
    bracket.Draw({seasonMatch(1111, "g-1", "", "g-1")}, "", true);
    EXPECT_FALSE(left[0].shown.if_my_guild);
    EXPECT_FALSE(left[1].shown.if_my_guild);
}

}  // namespace

#include <algorithm>

#include "Game/GuildLeague/GuildASPLScreens.h"
#include "Game/GuildLeague/ui/GuildAsplFightUIScene.h"
#include "LeagueKit.h"
#include "engine/ui/Button.h"
#include "framework/core/Observer.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "protocol/GameUtils.h"

namespace {
using namespace leaguetest;

// Dawnguard's member 7 (two teams) against Ironhold's k: Ironhold wins every duel.
std::shared_ptr<MsgGuildASPLPKInfo> playedMatch() {
    auto report = parsed<MsgGuildASPLPKReport>(
        R"(attacker { gid: "g-1001" guild_name: "Dawnguard" user_list { uid: "7" user_name: "Alden" team_no: 1 total_hp: 100 }
             user_list { uid: "7" user_name: "Alden" team_no: 2 total_hp: 100 } }
           defender { gid: "g-2001" guild_name: "Ironhold" user_list { uid: "k" user_name: "Kestrel" team_no: 1 total_hp: 100 } }
           round_list { report_id: "d0" uid_attacker: "7" uid_defender: "k" result: 2 hp_remian_defend: 60 }
           round_list { report_id: "d1" uid_attacker: "7" uid_defender: "k" result: 2 hp_remian_defend: 20 })");
    auto pk = std::make_shared<MsgGuildASPLPKInfo>(leaguetest::match(1111, 5, "g-1001", "g-2001", 2, "g-2001"));
    pk->set_fight_data(ServerShared::GameUtils::CompressString(Tavrel::NetUtil::parseToHttpStr(report)));
    return pk;
}

class LeagueReplayScene : public LeagueTest {
  protected:
    void SetUp() override {
        LeagueTest::SetUp();
        addLayouts({sourceDir() / "src/Game/GuildBattle/ui", sourceDir() / "src/Game/Battle/ui",
                    sourceDir() / "src/Game/Campaign/ui"});
        joinGuild();
        // The replays are pushed over the league's scene.
        Tavrel::openScreen(GuildASPLScreen{});
        settle();
    }
    static size_t expired() {
        const auto all = toasts();
        return std::count(all.begin(), all.end(), Lang::get("BATTLE_REPORT_EXPIRE"));
    }
    GuildAsplFightUIScene* open(std::shared_ptr<MsgGuildASPLPKInfo> pk) {
        Tavrel::openScreen(GuildASPLFightScreen{std::move(pk), nullptr});
        frames(2);
        return Tavrel::UIManager::instance().GetUI<GuildAsplFightUIScene>();
    }
};

TEST_F(LeagueReplayScene, ADamagedReportSaysItHasExpiredShowsNothingOfTheMatchBeforeAndEndsOnTheRecord) {
    auto* scene = open(playedMatch());
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(Tavrel::SceneManager::instance().PeekSceneName(), "GuildAsplFightUIScene");
    EXPECT_TRUE(scene->engine().running());
    EXPECT_FALSE(scene->win());
    EXPECT_EQ(scene->engine().blue().name, "Dawnguard");
    Tavrel::SceneManager::instance().popScene();
    frames(2);

    // The same pairing won by Dawnguard, with a report that does not unpack.
    auto damaged = std::make_shared<MsgGuildASPLPKInfo>(leaguetest::match(1112, 5, "g-1001", "g-2001", 2, "g-1001"));
    damaged->set_fight_data("not a packed report");
    ASSERT_EQ(expired(), 0u);
    scene = open(damaged);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(expired(), 1u);
    EXPECT_FALSE(scene->engine().running());
    EXPECT_EQ(scene->engine().roundCount(), 0);
    EXPECT_TRUE(scene->engine().blue().name.empty());
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(scene->redRowOf(k)->node()->activeSelf()) << k;
        EXPECT_FALSE(scene->blueRowOf(k)->node()->activeSelf()) << k;
    }
    // The outcome is the record's: Dawnguard won.
    EXPECT_TRUE(scene->win());
}

TEST_F(LeagueReplayScene, ClosingTheLogAfterADuelThatNeverOpenedDoesNotEndTheMatch) {
    auto* scene = open(playedMatch());
    ASSERT_NE(scene, nullptr);
    frames(60);  // in the first of two duels
    scene->node()->findDeep("Button_Search")->getComponent<engine::Button>()->onClick.invoke();
    ASSERT_TRUE(scene->battleReport()->IsActive());
    Observer::getInstance().update(ObserverCode::GUILD_ASPL_SKIP_BATTLE);  // its duel never came
    scene->battleReport()->node()->findDeep("Button_close")->getComponent<engine::Button>()->onClick.invoke();
    EXPECT_FALSE(scene->resultShown());
}

TEST_F(LeagueReplayScene, ADuelOfTheLogThatNeverOpenedLeavesNothingForTheNextReplay) {
    // As in the game, a scene left is kept for its next opening.
    Tavrel::UIManager::instance().Initialize(8);
    auto* scene = open(playedMatch());
    ASSERT_NE(scene, nullptr);
    frames(4 * 60);  // into the second duel
    ASSERT_EQ(scene->engine().currentRound(), 1);
    // A duel line tapped whose duel never came (its report gone), then the back key.
    Observer::getInstance().update(ObserverCode::GUILD_ASPL_SKIP_BATTLE);
    Tavrel::SceneManager::instance().popScene();
    // The next replay is of its own match, from its first round, at once.
    auto other = std::make_shared<MsgGuildASPLPKInfo>(*playedMatch());
    other->set_pk_id("ko-other");
    scene = open(other);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->match());
    EXPECT_EQ(scene->match()->pk_id(), "ko-other");
    EXPECT_TRUE(scene->engine().running());
    EXPECT_EQ(scene->engine().currentRound(), 0);
}

}  // namespace
