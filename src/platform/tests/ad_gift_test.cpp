#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/World.h"
#include "platform/AdLoginUITpl.h"
#include "platform/ServerCall.h"
#include "platform/tests/LoopbackServer.h"

namespace {

TEST(AdRecords, GiftStatesByHourAndRecordsRebuiltWhole) {
    struct Case {
        int gift;
        bool got;
        int hour;
        GiftState state;
    };
    for (auto c : std::initializer_list<Case>{{1, false, 11, GiftState::CAN_GOT},
                                              {1, true, 0, GiftState::HAS_GOT},
                                              {2, true, 11, GiftState::NONE},
                                              {2, false, 11, GiftState::NONE},
                                              {1, false, 12, GiftState::TIME_OUT},
                                              {1, true, 12, GiftState::HAS_GOT},
                                              {2, false, 12, GiftState::CAN_GOT},
                                              {2, true, 23, GiftState::HAS_GOT}})
        EXPECT_EQ((AdLoginGiftInfo{c.gift, c.got}.stateAt(c.hour)), c.state) << c.gift << " at " << c.hour;

    ProtoMessage::MsgAdInfo info;
    info.set_login_activity_record("1|2");
    info.set_adventrue_record("1_3:2|2_5:3");
    auto state = AdState::FromMessage(info);
    EXPECT_TRUE(state.gifts[0].got && state.gifts[1].got);
    EXPECT_EQ(state.GetMultipleNumber(1, 3), 2);
    EXPECT_EQ(state.GetMultipleNumber(2, 5), 3);
    EXPECT_EQ(state.GetMultipleNumber(9, 9), 1);
    EXPECT_TRUE(AdState::FromMessage(ProtoMessage::MsgAdInfo()).multiples.empty());
}

TEST(AdLoginPage, AWatchedVideoClaimsTheGiftAndThePageShowsItClaimed) {
    testing_loopback::LoopbackServer server;
    platform::ServerCall::setHostAddress(server.base());
    ProtoMessage::MsgAdInfoResult none, claimed;
    none.mutable_ad_info();
    claimed.mutable_ad_info()->set_login_activity_record("1");
    server.answer("lobby/out/get_ad_info", testing_loopback::okBody(none));
    server.answer("lobby/out/get_ad_login_activiy_reward", testing_loopback::okBody(claimed));
    AdLoginUITpl page;
    page.OnShowPanel();
    auto pump = [](const std::function<bool()>& done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            engine::World::instance().frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };
    ASSERT_TRUE(pump([] { return !AdGiftHolder::Instance().NeedRequest; }));
    EXPECT_FALSE(page.gift[0].hasReceiveShown);
    page._OnClickButton_gift1_receive();
    ASSERT_TRUE(pump([&] { return page.gift[0].hasReceiveShown; }));
    auto sent = server.requests("lobby/out/get_ad_login_activiy_reward");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("reward_no"), "1");
    EXPECT_FALSE(page.gift[0].receiveShown || page.gift[0].timeOutShown);
    page.OnHidePanel();
}

}  // namespace
