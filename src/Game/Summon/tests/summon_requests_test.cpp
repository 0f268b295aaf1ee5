/*
 * Runs SummonCommand against a loopback HTTP server and checks what is posted, what SummonProxy
 * holds afterwards and which toasts appear. The fixture points GameService at the server and loads
 * three places into SummonConfigManager, so a command has its configuration before the first
 * request. A test sets the reply with answer(), issues commands, lets finish() settle the traffic
 * and only then reads posts() and the proxy. The proxy is a singleton, so its state carries over
 * from one command to the next within a test.
 */
#include <gtest/gtest.h>

#include "Game/Item/BagProxy.h"
#include "Game/Player/User.h"
#include "Game/Summon/SummonCommand.h"
#include "Game/Summon/SummonConfigManager.h"
#include "Game/Summon/SummonProxy.h"
#include "SummonTestWorld.h"
#include "engine/net/tests/LoopbackHttpServer.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/net/HttpService.h"
#include "framework/net/tests/PushTestKit.h"
#include "framework/net/tests/RecordingHost.h"
#include "framework/net/tests/ReplyBytes.h"

using Reply = loopback::LoopbackHttpServer::Reply;
using ServerShared::SummonType;

namespace {

using replybytes::refusal;
using replybytes::success;
using replybytes::varint;

// Places 1 and 100 are open and 300 is not. All three share a time window that reaches 100 either
// side of now, so is_open alone tells 300 apart.
ProtoMessage::MsgSummonConfigResult configWithPlaces() {
    ProtoMessage::MsgSummonConfigResult config;
    for (int32_t id : {1, 100, 300}) {
        auto* place = config.add_config_places();
        place->set_place_id(id);
        place->set_cost_goods_id(3000004);
        place->set_is_open(id != 300);
        place->set_start_time(Tavrel::TimeUtil::now() - 100);
        place->set_end_time(Tavrel::TimeUtil::now() + 100);
    }
    return config;
}

// Carries a state for place 1 only. Tests pass differing gift_process values, such as 4 or 9, so
// that an applied reply can be told from the 0 held before.
ProtoMessage::MsgSummonInfoResult states(int32_t gift_process) {
    ProtoMessage::MsgSummonInfoResult reply;
    auto* info = reply.add_summon_info_list();
    info->set_summon_place(1);
    info->set_gift_process(gift_process);
    reply.set_max_place_id(6);
    return reply;
}

class SummonRequests : public summontest::SummonWorld {
  protected:
    void SetUp() override {
        SummonWorld::SetUp();
        pushkit::useSteppedClock();
        // The server is a fixture member, built before SetUp runs, so its port is already known
        // here.
        GameService::SetHostAddress("http://127.0.0.1:" + std::to_string(server.port) + "/");
        SummonConfigManager::FromMsg(configWithPlaces());
    }
    void answer(std::function<std::string(const std::string& path)> body) {
        // The lambda copies body because the server calls it after answer() has returned. Status
        // is 200 even for a refusal, which travels in the reply body.
        server.setResponder([body](const auto& seen) { return Reply{200, body(seen.path)}; });
    }
    // A failed ASSERT leaves only this helper, so the test body goes on to its next line.
    void finish() { ASSERT_TRUE(pushkit::settle(0)); }
    // Matches part of the path and keeps the order in which the server saw the requests.
    std::vector<loopback::LoopbackHttpServer::Seen> posts(const std::string& path) {
        std::vector<loopback::LoopbackHttpServer::Seen> out;
        for (const auto& s : server.seen())
            if (s.path.find(path) != std::string::npos) out.push_back(s);
        return out;
    }

    RecordingHost host;
    loopback::LoopbackHttpServer server;
};

TEST_F(SummonRequests, ConfigurationThenPlaceStatesWithNoUserAction) {
    answer([](const std::string& path) {
        if (path.find("get_summon_config") != std::string::npos) return success(configWithPlaces());
        return success(states(4));
    });
    SummonCommand::RequestSummonConfig();
    finish();
    // The place states are asked for as a follow-up to the configuration, so a second settle lets
    // that exchange complete as well.
    finish();
    ASSERT_EQ(posts("lobby/out/get_summon_config").size(), 1u);
    ASSERT_EQ(posts("lobby/out/get_summon_info").size(), 1u);
    EXPECT_EQ(SummonProxy::getInstance().GetSummonPlaceInfo(1).gift_process, 4);
    EXPECT_EQ(SummonProxy::getInstance().max_place_id, 6);
}

TEST_F(SummonRequests, ASummonSendsItsFourFieldsAndAppliesTheReply) {
    answer([](const std::string&) { return success(states(9)); });
    SummonCommand::RequestSummon(1, 10, 0, true, true, 3100002);
    finish();
    auto sent = posts("lobby/out/summon_request");
    ASSERT_EQ(sent.size(), 1u);
    // The four fields are matched as one run, so their order and the capital F of False are part
    // of the check.
    EXPECT_NE(sent[0].body.find("place_id=1&summon_count=10&use_gold=False&discount_goods_id=3100002"),
              std::string::npos)
        << sent[0].body;
    EXPECT_EQ(SummonProxy::getInstance().GetSummonPlaceInfo(1).gift_process, 9);
    EXPECT_EQ(SummonProxy::getInstance().summon_type, SummonType::NORMAL_SUMMON);
}

TEST_F(SummonRequests, LocalRefusalsSendNothing) {
    // The server would answer with success, so an empty post list shows that the refusals were
    // made before sending.
    answer([](const std::string&) { return success(states(1)); });
    SummonCommand::RequestSummon(100, 10, 0, true, false, 0);
    // Reset between the calls, so the last check sees only what the refused activity summon did to
    // the kind.
    SummonProxy::getInstance().summon_type = SummonType::NONE;
    SummonCommand::RequestActivitySummon(300, 1, 0, true, false, 0);
    finish();
    EXPECT_TRUE(posts("lobby/out/summon_request").empty());
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_NE(toasts[0].find("The relic bag is full."), std::string::npos) << "no room in a bag of 0 relics";
    EXPECT_NE(toasts[1].find("This summon has ended."), std::string::npos);
    EXPECT_EQ(SummonProxy::getInstance().summon_type, SummonType::NONE) << "a closed place leaves it alone";
}

TEST_F(SummonRequests, ARefusedSummonRunsTheFailureActionAndTheStandardToast) {
    answer([](const std::string&) { return refusal(5); });
    // The callbacks hold flag by reference, so it has to live until finish() has run them.
    struct Flag : engine::Object {
        int failed = 0, succeeded = 0;
    } flag;
    SummonCommand::RequestSummon(1, 1, 0, true, false, 0, {&flag, [&flag] { ++flag.succeeded; }},
                                 {&flag, [&flag] { ++flag.failed; }});
    finish();
    EXPECT_EQ(flag.failed, 1);
    EXPECT_EQ(flag.succeeded, 0);
    // Fails only if both lists are empty: a toast may land in the host's list or in the fixture's.
    EXPECT_FALSE(host.toasts.empty() && toasts.empty()) << "the standard failure handling toasts";
    EXPECT_EQ(SummonProxy::getInstance().GetSummonPlaceInfo(1).gift_process, 0) << "held state is left as it was";
}

TEST_F(SummonRequests, ActivitySummonMarksTheKindAndGiftClaimPostsThePlace) {
    answer([](const std::string&) { return success(states(0)); });
    SummonProxy::getInstance().UpdateSummonPlaceInfo(states(0));
    SummonCommand::RequestActivitySummon(1, 1, 0, true, false, 0);
    // Place 6 differs from the place 1 summoned just before, so the posted id can only come from
    // this argument. Both requests settle in one finish(), and the path filter picks out the gift
    // claim.
    SummonCommand::ReceiveGift(6);
    finish();
    EXPECT_EQ(SummonProxy::getInstance().summon_type, SummonType::ACTIVITY_SUMMON);
    auto gift = posts("lobby/out/summon_receive_gift");
    ASSERT_EQ(gift.size(), 1u);
    EXPECT_NE(gift[0].body.find("place_id=6"), std::string::npos);
}

}  // namespace
