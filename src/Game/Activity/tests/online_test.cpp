// The online reward and the activity centre state: claims, the blessing reply and the per-player day record.

#include "ActivityKit.h"
#include "Game/Activity/ActivityCenterManager.h"
#include "Game/Activity/ActivityOnlineManager.h"
#include "Game/Player/User.h"
#include "framework/core/LocalData.h"

using namespace activitytest;

namespace {

using OnlineReward = ActivityKit;

TEST_F(OnlineReward, AClaimTakesTheNextStepAndARefusalKeepsTheStep) {
    auto& online = ActivityOnlineManager::Instance();
    ProtoMessage::MsgActivityOnlineModel model;
    model.set_cfg_id(2);
    online.UpdateInfo(model);

    answer("lobby/out/activity_receive_online_reward", refusal(4));
    int calls = 0;
    engine::Object listener;  // the holder outlives the test; the test's listener goes with it
    online.OnUpdateActivityOnlineSucc = {&listener, [&] { ++calls; }};
    online.ReceiveReward();
    settle();
    EXPECT_EQ(online.activity_online_model.cfg_id(), 2);
    EXPECT_EQ(calls, 0);

    ProtoMessage::MsgActivityOnlineInfoResult reply;
    reply.mutable_online_info()->set_cfg_id(3);
    answer("lobby/out/activity_receive_online_reward", success(reply));
    online.ReceiveReward();
    settle();
    EXPECT_EQ(online.activity_online_model.cfg_id(), 3);
    EXPECT_EQ(calls, 1);
    ASSERT_FALSE(server.seen().empty());
    EXPECT_NE(server.seen().back().body.find("cfg_id=2"), std::string::npos);

    // Without a callback the model is still replaced.
    online.OnUpdateActivityOnlineSucc = {};
    reply.mutable_online_info()->set_cfg_id(4);
    answer("lobby/out/activity_receive_online_reward", success(reply));
    online.ReceiveReward();
    settle();
    EXPECT_EQ(online.activity_online_model.cfg_id(), 4);
    EXPECT_NE(server.seen().back().body.find("cfg_id=3"), std::string::npos);
}

}  // namespace

namespace {

using CentreState = ActivityKit;

TEST_F(CentreState, TheBlessingReplyReplacesTheStateAndTheDayRecordIsPerPlayer) {
    auto& centre = ActivityCenterManager::getInstance();
    EXPECT_FALSE(centre.info_goddessBless);
    EXPECT_EQ(centre.GetArmorDrop(), 0.f);
    int raised = 0;
    engine::Object listener;  // the holder outlives the test; the test's listener goes with it
    centre.OnInfoGoddessBless.add({&listener, [&] { ++raised; }});
    ProtoMessage::MsgActivityGoddessBlessConfigResult reply;
    reply.mutable_cfg()->set_amp_armor_drop_rate(0.25f);
    reply.set_buy(true);
    reply.set_end_time(99);
    centre._onInfo_goddessBless(reply);
    EXPECT_FLOAT_EQ(centre.GetArmorDrop(), 0.25f);
    reply.clear_cfg();
    centre._onInfo_goddessBless(reply);
    EXPECT_FALSE(centre.info_goddessBless);
    EXPECT_TRUE(centre.goddess_bless_has_buy);
    EXPECT_EQ(centre.goddess_bless_end_time, 99);
    EXPECT_EQ(raised, 2);

    // The device store outlives the test process: start both players without a visit. The player record is put
    // back as it was for the cases after this one.
    const auto server_id = User::server_id;
    const std::string name = User::name;
    User::server_id = 12;
    for (const char* name : {"Other", "Player"}) {
        User::name = name;
        Tavrel::LocalData::getInstance().setInt(ActivityCenterManager::recordKey(), 0);
    }
    EXPECT_EQ(ActivityCenterManager::recordKey(), "12PlayerACRecord:");
    EXPECT_TRUE(ActivityCenterManager::haveNewActivityOrNewDay());
    centre.recordACToday();
    EXPECT_FALSE(ActivityCenterManager::haveNewActivityOrNewDay());
    User::name = "Other";
    EXPECT_TRUE(ActivityCenterManager::haveNewActivityOrNewDay());
    User::server_id = server_id;
    User::name = name;
}

}  // namespace
