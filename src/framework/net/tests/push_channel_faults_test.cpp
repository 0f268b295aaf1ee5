// The push channel against faulty nodes written by hand: however a node fails before it verifies the player, the
// channel gives up after its retries and the login hears of it, as when every connect is refused.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "framework/net/FrameCutter.h"
#include "framework/net/LogService.h"
#include "framework/net/NotifyService.h"
#include "framework/net/tests/PushTestKit.h"

using Tavrel::NotifyService;
using namespace pushkit;

namespace {

struct Login : engine::Object {
    int verified = 0, refused = 0, halted = 0, heartbeatFailed = 0, connectFailed = 0;

    Login() {
        Tavrel::LogService::SetHostAddress("http://127.0.0.1:1/");
        NotifyService::GetPid = {this, [] { return std::string("p1"); }};
        NotifyService::GetUid = {this, [] { return std::string("u7"); }};
        NotifyService::GetToken = {this, [] { return std::string("t"); }};
        NotifyService::VerifySuccessCallBack = {this, [this] { ++verified; }};
        NotifyService::VerifyFailCallBack = {this, [this] { ++refused; }};
        NotifyService::ServerHaltCallBack = {this, [this] { ++halted; }};
        NotifyService::HeartBeatFailCallBack = {this, [this] { ++heartbeatFailed; }};
        NotifyService::ConnectFailCallBack = {this, [this] { ++connectFailed; }};
    }
    ~Login() override { NotifyService::Disconnect(); }
};

// Passes game time in one-second steps with a few frames after each. The node answers in real time, so before
// each step the network is given a moment (a bounded one: a silent node never answers) to deliver what is under
// way, lest game time run past a connect or a reply on a busy machine.
void passSeconds(double seconds) {
    for (double t = 0; t < seconds; t += 1) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(30);
        while (NotifyService::onTheWire() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        engine::Clock::instance().skip(std::min(1.0, seconds - t));
        pumpFrames(3);
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
}

// Passes game time until the condition holds, at most the given seconds.
bool passUntil(const std::function<bool()>& done, double maxSeconds) {
    for (double t = 0; t < maxSeconds && !done(); t += 1) passSeconds(1);
    return done();
}

void connectTo(const ScriptedNode& node) {
    NotifyService::ResetNodeList();
    NotifyService::AddNode("127.0.0.1", node.port(), NotifyService::kNodeTcp);
    NotifyService::Connect();
}

Bytes header(int32_t size) {
    Bytes head = frame(2, NotifyService::kVerifyProc, 1, {});
    head.resize(14);
    put32(head, static_cast<uint32_t>(size));
    return head;
}

// Faulty nodes, each in a test of its own: the channel keeps its retry spacing for the life of the process.
struct Fault {
    const char* name;
    ScriptedNode::Script script;
};
const Fault kFaults[] = {
    {"AFrameLongerThanTheLimit",
     [](ScriptedNode::Link& link, int) {
         if (!link.readRequest()) return;
         link.write(header(Tavrel::FrameCutter::kMaxBody + 1));
         link.waitForEnd();
     }},
    {"SilenceInTheMiddleOfTheVerifyReply",
     [](ScriptedNode::Link& link, int) {
         auto request = link.readRequest();
         if (!request) return;
         const Bytes reply = replyTo(*request, 1, {1});
         link.write(Bytes(reply.begin(), reply.begin() + 10));
         link.waitForEnd();
     }},
    {"SilenceBeforeTheVerifyReply",
     [](ScriptedNode::Link& link, int) {
         if (link.readRequest()) link.waitForEnd();
     }},
    {"ALinkResetBeforeTheVerifyReply",
     [](ScriptedNode::Link& link, int) {
         if (link.readRequest()) link.abort();
     }},
};

class NodeFailingBeforeVerify : public ::testing::TestWithParam<int> {};

TEST_P(NodeFailingBeforeVerify, IsGivenUpAfterTheRetriesWithTheLoginTold) {
    useSteppedClock();
    ScriptedNode node(kFaults[GetParam()].script);
    Login login;
    connectTo(node);
    // Eight connects, the retries waiting 0 to 6 s, each given up to 10 s for the verify reply.
    EXPECT_TRUE(passUntil([&] { return login.connectFailed == 1; }, 8 * NotifyService::kVerifySeconds + 21 + 60));
    EXPECT_EQ(node.accepted(), 8);
    EXPECT_EQ(login.verified + login.refused + login.halted + login.heartbeatFailed, 0);
    passSeconds(15);
    EXPECT_EQ(login.connectFailed, 1) << "nothing more is tried";
    EXPECT_EQ(node.accepted(), 8);
}

INSTANTIATE_TEST_SUITE_P(PushChannelFaults, NodeFailingBeforeVerify, ::testing::Range(0, 4),
                         [](const auto& info) { return std::string(kFaults[info.param].name); });

TEST(PushChannelFaults, AVerifyAnsweredAfterARetryStillLogsIn) {
    useSteppedClock();
    // The first two links go quiet before the reply; the third is answered.
    ScriptedNode node([](ScriptedNode::Link& link, int index) {
        auto request = link.readRequest();
        if (!request) return;
        if (index >= 2) link.write(replyTo(*request, 1, {1}));
        link.waitForEnd();
    });
    Login login;
    connectTo(node);
    ASSERT_TRUE(passUntil([&] { return login.verified == 1; }, 2 * NotifyService::kVerifySeconds + 30));
    EXPECT_EQ(node.accepted(), 3);
    EXPECT_EQ(login.connectFailed, 0);
    EXPECT_EQ(NotifyService::reconnectSpacing(), 1) << "a verified link waits 1 s after a close, as before";
}

}  // namespace
