// The online reward: the claim sends the current step and takes the new one; a refusal keeps it.

#include "ActivityKit.h"
#include "Game/Activity/ActivityOnlineManager.h"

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
    online.OnUpdateActivityOnlineSucc = {&online, [&] { ++calls; }};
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
