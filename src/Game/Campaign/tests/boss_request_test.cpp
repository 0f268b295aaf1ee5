// The campaign's boss challenge and fast fight against a loopback game server: what the holder keeps from the
// reply, in which order its listeners see it, and the challenge-time key.

#include <gtest/gtest.h>

#include "Game/Campaign/DungeonManager.h"
#include "Game/Player/User.h"
#include "engine/net/tests/LoopbackHttpServer.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/tests/TestContent.h"
#include "framework/core/LocalData.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/net/HttpService.h"
#include "framework/net/tests/PushTestKit.h"
#include "framework/net/tests/RecordingHost.h"
#include "framework/net/tests/ReplyBytes.h"

namespace {

using replybytes::refusal;
using replybytes::success;
using replybytes::varint;

using Reply = loopback::LoopbackHttpServer::Reply;

// The leading 7 is the user id that SetUp sets, so the stored time belongs to one player; a test
// running under another id needs another key.
constexpr const char* kTimeKey = "7LAST_MAX_DUNGEON_BOSS_TIME";

// The server is new for each test, but the holder is one shared object that keeps its values from
// test to test. SetUp puts back only the stage and the boss flag; a test that relies on another
// field sets it itself.
class BossRequests : public ::testing::Test {
  protected:
    void SetUp() override {
        // Both stages have a row, so a win that moves from 5 to 6 lands on a configured stage.
        content.text("Assets/GameRes/Dat/cfg/dungeon/cfg_dungeon.csv",
                     "id,boss,normal,rate,bg,name,map\n5,9003,9001,10,bg,S5,2\n6,9003,9001,10,bg,S6,2\n");
        // Rows are found by the number of the coming fight, not by the count already used: with 0
        // used, row 1 applies and costs 0; with 1 used, row 2 applies and costs 20.
        content.text("Assets/GameRes/Dat/cfg/cfg_fast_fight_cost.csv", "count,cost\n1,0\n2,20\n3,50\n");
        content.write();
        Tavrel::AssetsLoadManager::Instance().Initialize(Tavrel::AssetMode::ASSET_BUNDLE);
        pushkit::useSteppedClock();
        GameService::SetHostAddress("http://127.0.0.1:" + std::to_string(server.port) + "/");
        User::uid = "7";
        holder.set_cur_max_dungeon_id(5);
        holder.set_cur_max_dungeon_id_boss_win(false);
    }
    // The body is captured by value because the responder runs after this call has returned. It
    // answers every request until the next answer(), and a refusal also travels with status 200:
    // it is told by its bytes alone.
    void answer(std::string body) {
        server.setResponder([body](const auto&) { return Reply{200, body}; });
    }
    // A failed ASSERT leaves only this helper: the test is marked as failed but still runs its
    // remaining expectations.
    void finish() { ASSERT_TRUE(pushkit::settle(0)); }
    // The stage is the progress after the fight: 6 for a win at stage 5, still 5 for a loss.
    static ProtoMessage::MsgLobbyStartBossFightResult bossReply(bool won, int stage) {
        ProtoMessage::MsgLobbyStartBossFightResult reply;
        reply.set_cur_max_dungeon_id(stage);
        reply.set_user_exp_before(1200);
        reply.mutable_battle_report()->mutable_report()->set_is_attack_win(won);
        return reply;
    }

    RecordingHost host;
    loopback::LoopbackHttpServer server;
    testcontent::Content content;
    DungeonManager& holder = DungeonManager::getInstance();
};

// Reads the stage from the holder at the moment of the call, so the list shows order: 5 if the
// listener ran before the holder took the reply, 6 if after.
struct StageSeen : engine::Object {
    std::vector<int> stages;
    void on(const engine::Any&) { stages.push_back(DungeonManager::getInstance().cur_max_dungeon_id()); }
};

TEST_F(BossRequests, WonFightMovesOnAndClearsTheChallengeTimeAfterListenersSawTheFoughtStage) {
    StageSeen seen;
    holder.observer().attach(DungeonManager::OBSERVE_EVENT_GET_BOSS_FIGHT_RESULT, {&seen, &StageSeen::on}, false);
    answer(success(bossReply(true, 6)));
    holder.StartBossFight();
    // Has to stand before finish(): the won reply sets the key back to 0, and this write could not
    // be seen any more.
    EXPECT_GT(Tavrel::LocalData::getInstance().getInt(kTimeKey), 0) << "the time is written before the request";
    finish();
    EXPECT_EQ(seen.stages, (std::vector<int>{5})) << "listeners run before the new progress is taken";
    EXPECT_EQ(holder.cur_max_dungeon_id(), 6);
    EXPECT_EQ(holder.user_exp_before(), 1200);
    EXPECT_FALSE(holder.show_fast_fight_tips_guide());
    // With the time at 0 the holder reports no challenge today, so the boss of stage 6 can count
    // as not yet fought.
    EXPECT_EQ(Tavrel::LocalData::getInstance().getInt(kTimeKey), 0);
    EXPECT_FALSE(holder.ifHasFoughtMaxDungeonBossToday());
    holder.observer().detach(DungeonManager::OBSERVE_EVENT_GET_BOSS_FIGHT_RESULT, {&seen, &StageSeen::on});
}

TEST_F(BossRequests, LostOrRefusedFightKeepsTheChallengeTime) {
    answer(success(bossReply(false, 5)));
    holder.StartBossFight();
    finish();
    EXPECT_EQ(holder.cur_max_dungeon_id(), 5);
    EXPECT_TRUE(holder.show_fast_fight_tips_guide());
    EXPECT_TRUE(holder.ifHasFoughtMaxDungeonBossToday());

    answer(refusal(5));
    // The lost fight has just turned the flag on. It is turned off by hand so that a refusal that
    // set it would show below.
    holder.set_show_fast_fight_tips_guide(false);
    holder.StartBossFight();
    finish();
    EXPECT_EQ(holder.cur_max_dungeon_id(), 5) << "a refusal changes nothing of the holder";
    EXPECT_FALSE(holder.show_fast_fight_tips_guide());
    EXPECT_TRUE(holder.ifHasFoughtMaxDungeonBossToday());
}

struct PriceSeen : engine::Object {
    int changes = 0;
    void on(const engine::Any&) { ++changes; }
};

TEST_F(BossRequests, FastFightTakesTheCountFromItsReplyAndNeedsTheGoldFirst) {
    PriceSeen price;
    holder.observer().attach(DungeonManager::OBSERVE_EVENT_FAST_FIGHT_COUNT_CHANGE, {&price, &PriceSeen::on}, false);
    ProtoMessage::MsgMoneyInfo money;
    // 10 lies between the first two prices, 0 and 20: enough for the free fight, too little for
    // the next one.
    money.set_gold(10);
    User::SyncMoneyData(&money);
    holder.set_fast_fight_chance_count(0);
    holder.set_show_fast_fight_tips_guide(true);
    // One varint more than the monthly card's reply further down, which leaves the count as it is.
    answer(varint(1) + varint(1));
    holder.StartFastFight();
    finish();
    // An ASSERT, since the next line indexes the first request and must not run on an empty list.
    ASSERT_EQ(server.seen().size(), 1u) << "the first fast fight of the day is free";
    EXPECT_NE(server.seen()[0].path.find("lobby/out/start_fast_fight"), std::string::npos);
    EXPECT_EQ(holder.fast_fight_chance_count(), 1);
    EXPECT_EQ(holder.fast_fight_cost(), 20) << "the next one is priced by the row after the count";
    EXPECT_FALSE(holder.show_fast_fight_tips_guide());
    EXPECT_EQ(price.changes, 1);

    // The server would still answer this with success, so the unchanged request count shows that
    // the gold is checked before anything is posted.
    holder.StartFastFight();
    finish();
    EXPECT_EQ(server.seen().size(), 1u) << "10 gold cannot pay 20: the charge dialog opens and nothing is posted";
    EXPECT_EQ(holder.fast_fight_chance_count(), 1);

    answer(varint(1));
    // Gold is still 10 and the next price still 20, the very state that stopped the ordinary fast
    // fight above.
    holder.StartFastFight__MonthVip();
    finish();
    ASSERT_EQ(server.seen().size(), 2u) << "the monthly card's free fight needs no gold";
    EXPECT_NE(server.seen()[1].path.find("lobby/out/start_fast_fight__month_vip"), std::string::npos);
    EXPECT_EQ(holder.fast_fight_chance_count(), 1) << "and leaves the count and price alone";
    holder.observer().detach(DungeonManager::OBSERVE_EVENT_FAST_FIGHT_COUNT_CHANGE, {&price, &PriceSeen::on});
}

}  // namespace
