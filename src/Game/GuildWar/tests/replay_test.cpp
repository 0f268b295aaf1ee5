// The two guild replays as scenes: where a replay starts, what stops it, and the outcome a city battle shows.

#include <gtest/gtest.h>

#include "Game/Campaign/ui/FightResultUIDialog.h"
#include "Game/GuildBattle/tests/CompetitionKit.h"
#include "Game/GuildWar/GuildWarMananger.h"
#include "Game/GuildWar/ui/GuildWarFightUIScene.h"
#include "GuildBattleProtocol.pb.h"
#include "engine/ui/Button.h"
#include "framework/core/Observer.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "protocol/GameUtils.h"

namespace {
using namespace competitiontest;
using namespace ProtoMessage;

// Dawnguard (a1..a3) against Ironhold (d1..d3): the attacker wins every duel.
std::string packedWarReport() {
    auto report = parsed<MsgGuildWarPKReport>(
        R"(attacker { gid: "g-1001" guild_name: "Dawnguard" user_list { uid: "a1" user_name: "A1" total_hp: 100 }
             user_list { uid: "a2" user_name: "A2" total_hp: 100 } user_list { uid: "a3" user_name: "A3" total_hp: 100 } }
           defender { gid: "g-1002" guild_name: "Ironhold" user_list { uid: "d1" user_name: "D1" total_hp: 100 }
             user_list { uid: "d2" user_name: "D2" total_hp: 100 } user_list { uid: "d3" user_name: "D3" total_hp: 100 } }
           round_list { report_id: "r1" uid_attacker: "a1" uid_defender: "d1" result: 1 hp_remain_attack: 80 }
           round_list { report_id: "r2" uid_attacker: "a1" uid_defender: "d2" result: 1 hp_remain_attack: 50 }
           round_list { report_id: "r3" uid_attacker: "a1" uid_defender: "d3" result: 1 hp_remain_attack: 20 })");
    return ServerShared::GameUtils::CompressString(Tavrel::NetUtil::parseToHttpStr(report));
}

// Ironhold (c1, c2) attacks Dawnguard (e1, e2) in a city battle: Ironhold wins both duels.
std::shared_ptr<MsgCountryWarPKInfo> cityBattle() {
    auto report = parsed<MsgGuildBattleReport>(
        R"(attacker { gid: "g-1002" guild_name: "Ironhold" user_list { uid: "c1" user_name: "C1" total_hp: 100 }
             user_list { uid: "c2" user_name: "C2" total_hp: 100 } }
           defender { gid: "g-1001" guild_name: "Dawnguard" user_list { uid: "e1" user_name: "E1" total_hp: 100 }
             user_list { uid: "e2" user_name: "E2" total_hp: 100 } }
           round_list { report_id: "c1" uid_attacker: "c1" uid_defender: "e1" result: 1 hp_remain_attack: 70 }
           round_list { report_id: "c2" uid_attacker: "c1" uid_defender: "e2" result: 1 hp_remain_attack: 40 })");
    auto pk = std::make_shared<MsgCountryWarPKInfo>();
    pk->set_attack_gid("g-1002");
    pk->set_defend_gid("g-1001");
    pk->set_result(1);
    pk->set_fight_data(ServerShared::GameUtils::CompressString(Tavrel::NetUtil::parseToHttpStr(report)));
    return pk;
}

GuildWarMananger& warHolder() { return GuildWarMananger::getInstance(); }

class Replays : public CompetitionTest {
  protected:
    void SetUp() override {
        CompetitionTest::SetUp();
        addLayouts({sourceDir() / "src/Game/GuildWar/ui"});
        GuildProxy::getInstance().SetData(myGuild());
        // The replays are pushed over the guild war's scene.
        Tavrel::openScreen(GuildWarScreen{});
    }
    GuildWarFightData fight() {
        GuildWarFightData f;
        f.info.set_pk_id("ko-1111");
        f.info.set_status(2);
        f.info.set_winner("g-1001");
        f.info.set_fight_data(packedWarReport());
        return f;
    }
    void seconds(double s) { frames(static_cast<int>(s * 60)); }
    static void fast(GuildWarFightUIScene* scene) {
        scene->node()->findDeep("Button_Fast")->getComponent<engine::Button>()->onClick.invoke();
    }
};

TEST_F(Replays, ANewReplayStartsAtItsOwnRoundAndOnlyADuelsReturnResumes) {
    Tavrel::openScreen(GuildWarFightScreen{fight(), std::nullopt});
    auto* scene = GuildWarFightUIScene::getInstance();
    ASSERT_NE(scene, nullptr);
    // The player's guild attacked: it is drawn blue.
    EXPECT_TRUE(scene->engine().selfIsRed());
    seconds(6.5);
    EXPECT_EQ(scene->engine().currentRound(), 2);
    // Left by the back key in mid-replay: nothing runs on, and the next replay starts from its first round.
    Tavrel::SceneManager::instance().popScene();
    EXPECT_FALSE(scene->engine().running());
    seconds(10);
    // The scene left the stack and was let go: nothing of it opened a result meanwhile.
    scene = GuildWarFightUIScene::getInstance();
    EXPECT_TRUE(!scene || !scene->resultShown());
    Tavrel::openScreen(GuildWarFightScreen{fight(), std::nullopt});
    scene = GuildWarFightUIScene::getInstance();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->engine().currentRound(), 0);
    // A member duel opened from the log stops the chain; coming back plays that round again.
    seconds(3.5);
    const int32_t round = scene->engine().currentRound();
    warHolder().SkipReplay();
    EXPECT_FALSE(scene->engine().running());
    Tavrel::openScreen(GuildBattleFightScreen{});  // anything over it, as the duel's scene is
    Tavrel::SceneManager::instance().popScene();
    seconds(1.2);
    scene = GuildWarFightUIScene::getInstance();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->engine().currentRound(), round);
    EXPECT_TRUE(scene->engine().running());
    // Fast ends it at once: the result opens and no step still pending plays on behind it.
    fast(scene);
    EXPECT_TRUE(scene->resultShown());
    EXPECT_FALSE(scene->engine().running());
    seconds(20);
    EXPECT_FALSE(scene->engine().running());
}

TEST_F(Replays, ADuelThatNeverOpenedLeavesNoRoundForTheNextReplay) {
    // Asked for a member duel that never came (its report gone), then left by the back key.
    Tavrel::openScreen(GuildWarFightScreen{fight(), std::nullopt});
    auto* scene = GuildWarFightUIScene::getInstance();
    ASSERT_NE(scene, nullptr);
    seconds(6.5);
    ASSERT_EQ(scene->engine().currentRound(), 2);
    warHolder().SkipReplay();
    Tavrel::SceneManager::instance().popScene();
    // The next replay starts from its first round, at once.
    Tavrel::openScreen(GuildWarFightScreen{fight(), std::nullopt});
    scene = GuildWarFightUIScene::getInstance();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->engine().running());
    EXPECT_EQ(scene->engine().currentRound(), 0);

    // Back from a duel, Fast before the round starts again: nothing plays on behind the result.
    seconds(3.5);
    warHolder().SkipReplay();
    Tavrel::openScreen(GuildBattleFightScreen{});
    Tavrel::SceneManager::instance().popScene();
    scene = GuildWarFightUIScene::getInstance();
    ASSERT_NE(scene, nullptr);
    fast(scene);
    seconds(1.5);
    EXPECT_TRUE(scene->resultShown());
    EXPECT_FALSE(scene->engine().running());
}

TEST_F(Replays, ClosingTheLogAfterADuelThatNeverOpenedDoesNotEndTheReplay) {
    Tavrel::openScreen(GuildWarFightScreen{fight(), std::nullopt});
    auto* scene = GuildWarFightUIScene::getInstance();
    ASSERT_NE(scene, nullptr);
    seconds(3.5);  // into the second of three rounds
    scene->node()->findDeep("Button_Search")->getComponent<engine::Button>()->onClick.invoke();
    ASSERT_TRUE(scene->battleReport()->IsActive());
    warHolder().SkipReplay();  // a duel line tapped whose duel never came
    scene->battleReport()->node()->findDeep("Button_close")->getComponent<engine::Button>()->onClick.invoke();
    EXPECT_FALSE(scene->resultShown());
}

TEST_F(Replays, ACityBattleStoppedForADuelThatNeverOpenedLeavesNoRoundForTheNext) {
    Tavrel::openScreen(GuildBattleFightScreen{cityBattle(), {}});
    auto* city = Tavrel::UIManager::instance().GetUI<GuildBattleFightUIScene>();
    ASSERT_NE(city, nullptr);
    seconds(4.5);
    ASSERT_EQ(city->engine().currentRound(), 1);
    Observer::getInstance().update(ObserverCode::COUNTRY_WAR_SKIP_BATTLE);
    EXPECT_FALSE(city->engine().running());
    Tavrel::SceneManager::instance().popScene();
    EXPECT_EQ(city->currentShowRound(), 0);
    Tavrel::openScreen(GuildBattleFightScreen{cityBattle(), {}});
    city = Tavrel::UIManager::instance().GetUI<GuildBattleFightUIScene>();
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->engine().currentRound(), 0);
    EXPECT_TRUE(city->engine().running());
}

TEST_F(Replays, ACityBattleWithoutItsReportStillEndsOnTheMatchsOutcome) {
    auto pk = std::make_shared<MsgCountryWarPKInfo>();
    pk->set_attack_gid("g-1002");
    pk->set_defend_gid("g-1001");
    pk->set_result(2);
    Tavrel::openScreen(GuildBattleFightScreen{pk, {}});
    auto* scene = Tavrel::UIManager::instance().GetUI<GuildBattleFightUIScene>();
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), Lang::get("BATTLE_REPORT_EXPIRE"));
    EXPECT_TRUE(scene->win());
    auto won = std::make_shared<MsgCountryWarPKInfo>(*pk);
    won->set_result(1);
    Tavrel::SceneManager::instance().popScene();
    Tavrel::openScreen(GuildBattleFightScreen{won, {}});
    scene = Tavrel::UIManager::instance().GetUI<GuildBattleFightUIScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->win());
}

TEST_F(Replays, ACityBattleLeftByTheBackKeyStopsAndTheNextStartsFromItsFirstDuel) {
    static int closed;
    closed = 0;
    Tavrel::openScreen(GuildBattleFightScreen{cityBattle(), {+[] { ++closed; }}});
    auto* scene = Tavrel::UIManager::instance().GetUI<GuildBattleFightUIScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->win());
    seconds(4.5);  // into the second duel
    EXPECT_EQ(scene->engine().currentRound(), 1);
    Tavrel::SceneManager::instance().popScene();
    EXPECT_FALSE(scene->engine().running());
    EXPECT_EQ(scene->currentShowRound(), 0);
    seconds(10);
    EXPECT_EQ(closed, 0);  // no result opened behind the player's back
    Tavrel::openScreen(GuildBattleFightScreen{cityBattle(), {+[] { ++closed; }}});
    scene = Tavrel::UIManager::instance().GetUI<GuildBattleFightUIScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->engine().currentRound(), 0);
    EXPECT_TRUE(scene->engine().running());
    // Played to its end, the result's close leaves the replay and tells the opener once.
    seconds(12);
    auto* result = Tavrel::UIManager::instance().GetUI<FightResultUIDialog>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Tavrel::SceneManager::instance().PeekSceneName(), "GuildBattleFightUIScene");
    result->onBtnCloseClick();
    EXPECT_EQ(closed, 1);
    EXPECT_NE(Tavrel::SceneManager::instance().PeekSceneName(), "GuildBattleFightUIScene");
}
}  // namespace

namespace {
TEST_F(Replays, AWarReplayLeftByItsResultTellsTheWarsSceneOnce) {
    int told = 0;
    warHolder().observer.attach(GuildWarMananger::POP_GUILD_WAR_SCENE_FROM_FIGHT_SCENE,
                                {this, [&told](const engine::Any&) { ++told; }}, false);
    Tavrel::openScreen(GuildWarFightScreen{fight(), std::nullopt});
    ASSERT_NE(GuildWarFightUIScene::getInstance(), nullptr);
    seconds(20);
    auto* result = Tavrel::UIManager::instance().GetUI<FightResultUIDialog>();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->IsShow());
    result->onBtnCloseClick();
    EXPECT_EQ(told, 1);
    EXPECT_NE(Tavrel::SceneManager::instance().PeekSceneName(), "GuildWarFightUIScene");
}
}  // namespace
