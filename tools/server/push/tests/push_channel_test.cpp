// The client's push channel against the stand-in's push nodes, over loopback.
#include <gtest/gtest.h>

#include <asio.hpp>
#include <atomic>
#include <mutex>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/net/LogService.h"
#include "framework/net/NetHost.h"
#include "framework/net/NotifyService.h"
#include "push/StandinPushServer.h"

using standin::PushServer;
using Tavrel::NetData;
using Tavrel::NotifyService;

namespace {

constexpr const char* kToken = "tok-SECRET-123";

bool pumpUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        engine::World::instance().frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// Passes game time in one-second steps, pumping a few frames after each.
void passSeconds(double seconds) {
    for (double t = 0; t < seconds; t += 1) {
        engine::Clock::instance().skip(std::min(1.0, seconds - t));
        // Each frame also steps the clock, so the count stays small; connect outcomes arrive from the network
        // thread in real time, so the waits give it room even on a busy machine.
        for (int i = 0; i < 3; ++i) {
            engine::World::instance().frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
}

struct Login : engine::Object {
    int verified = 0, refused = 0, halted = 0, heartbeatFailed = 0, connectFailed = 0, connected = 0;
    std::vector<std::string> pushes;
    std::mutex logLock;
    std::vector<std::string> logLines;
    int logSubscription = 0;

    Login() {
        // Connection events go to a closed local port rather than to a name that must be looked up.
        Tavrel::LogService::SetHostAddress("http://127.0.0.1:1/");
        NotifyService::GetPid = {this, [] { return std::string("p1"); }};
        NotifyService::GetUid = {this, [] { return std::string("u7"); }};
        NotifyService::GetToken = {this, [] { return std::string(kToken); }};
        NotifyService::VerifySuccessCallBack = {this, [this] { ++verified; }};
        NotifyService::VerifyFailCallBack = {this, [this] { ++refused; }};
        NotifyService::ServerHaltCallBack = {this, [this] { ++halted; }};
        NotifyService::HeartBeatFailCallBack = {this, [this] { ++heartbeatFailed; }};
        NotifyService::ConnectFailCallBack = {this, [this] { ++connectFailed; }};
        NotifyService::ConnectSuccessCallBack = {this, [this] { ++connected; }};
        NotifyService::RegisterNotify(100022, {this, &Login::onMail});
        // Lines come from the socket thread too.
        logSubscription = engine::log::subscribe([this](engine::LogLevel, std::string_view message, std::string_view) {
            std::lock_guard guard(logLock);
            logLines.emplace_back(message);
        });
    }
    // The channel outlives the case: it ends with the case that listened to it, connected, retrying or not.
    ~Login() override {
        NotifyService::Disconnect();
        engine::log::unsubscribe(logSubscription);
    }
    void onMail(NetData& packet) { pushes.push_back(packet.readString()); }
};

class PushChannel : public ::testing::TestWithParam<PushServer::NodeKind> {
  protected:
    void SetUp() override {
        engine::Clock::instance().useSteps(1.0 / 60, 1.8e9);
        server.start();
    }
    void connectTo(PushServer::NodeKind kind) {
        NotifyService::ResetNodeList();
        NotifyService::AddNode("127.0.0.1", server.port(kind), static_cast<int>(kind));
        NotifyService::Connect();
    }

    PushServer server;
    Login login;
};

TEST_P(PushChannel, VerifiesKeepsTheHeartbeatAndDeliversPushes) {
    connectTo(GetParam());
    ASSERT_TRUE(pumpUntil([&] { return login.verified == 1; }));
    EXPECT_EQ(server.connectedUsers(), std::vector<std::string>{"u7"});
    EXPECT_EQ(server.receivedRequests(), std::vector<int32_t>{5001});

    ASSERT_TRUE(server.sendPush("u7", 100022, "first"));
    ASSERT_TRUE(server.sendPush("u7", 100022, "second"));
    ASSERT_TRUE(pumpUntil([&] { return login.pushes.size() == 2; }));
    EXPECT_EQ(login.pushes, (std::vector<std::string>{"first", "second"}));

    passSeconds(10.5);
    ASSERT_TRUE(pumpUntil([&] { return server.receivedRequests().size() == 2; }));
    EXPECT_EQ(server.receivedRequests().back(), 5002);
    passSeconds(10);
    ASSERT_TRUE(pumpUntil([&] { return server.receivedRequests().size() == 3; }));
    EXPECT_EQ(login.heartbeatFailed, 0);

    std::lock_guard guard(login.logLock);
    for (const std::string& line : login.logLines) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
}

// A driver that steps time waits for the push channel as for an HTTP transfer: from the connect until the verify
// is answered, the channel says it is waiting, and once verified (or refused) it does not.
TEST_P(PushChannel, WaitsFromTheConnectUntilTheVerifyIsAnswered) {
    if (GetParam() == PushServer::NodeKind::Legacy) GTEST_SKIP() << "the legacy node counts its queue only";
    std::atomic<bool> answer{false};
    server.setVerifier([&](const std::string&, const std::string&, const std::string&) {
        while (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    });
    connectTo(GetParam());
    EXPECT_GT(NotifyService::pushesWaiting(), 0u) << "connecting";
    // Connected on the socket thread, and no frame has reported it (nor sent the verify) yet.
    for (int i = 0; i < 5000 && !NotifyService::linkUp(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(NotifyService::linkUp());
    EXPECT_GT(NotifyService::pushesWaiting(), 0u) << "connected, not yet reported";
    ASSERT_TRUE(pumpUntil([&] { return login.connected == 1; }));
    for (int i = 0; i < 20; ++i) {
        engine::World::instance().frame();
        ASSERT_GT(NotifyService::pushesWaiting(), 0u) << "verify sent, frame " << i;
    }
    EXPECT_EQ(login.verified, 0);
    answer = true;
    ASSERT_TRUE(pumpUntil([&] { return login.verified == 1; }));
    EXPECT_EQ(NotifyService::pushesWaiting(), 0u);
}

TEST_P(PushChannel, ARefusedVerifyStopsTheChannelOnce) {
    server.setVerifier([](const std::string&, const std::string&, const std::string&) { return false; });
    connectTo(GetParam());
    ASSERT_TRUE(pumpUntil([&] { return login.refused == 1; }));
    EXPECT_EQ(NotifyService::pushesWaiting(), 0u);
    passSeconds(5);
    EXPECT_EQ(login.refused, 1);
    EXPECT_EQ(login.connected, 1);
    EXPECT_EQ(login.verified, 0);
}

// A lost link is not the server's doing: TCP nodes reconnect at once, and a KCP link, which cannot tell a loss
// from silence, ends by its missed heartbeats, after which the login connects again. Neither is a halt.
TEST_P(PushChannel, ALostVerifiedLinkIsNoHalt) {
    connectTo(GetParam());
    ASSERT_TRUE(pumpUntil([&] { return login.verified == 1; }));
    server.drop("u7");
    if (GetParam() == PushServer::NodeKind::Kcp) {
        passSeconds(10 + 10 + 3 + 3 + 1);
        ASSERT_TRUE(pumpUntil([&] { return login.heartbeatFailed == 1; }));
    } else {
        passSeconds(2);
        ASSERT_TRUE(pumpUntil([&] { return login.verified == 2; }));
        // Lost again on the new link: still a close, and the channel still reconnects.
        server.drop("u7");
        passSeconds(2);
        ASSERT_TRUE(pumpUntil([&] { return login.verified == 3; }));
    }
    EXPECT_EQ(login.halted, 0);
    EXPECT_FALSE(NotifyService::server_halt);
}

TEST_P(PushChannel, TheServerEndingTheLinkIsAHaltWithoutReconnect) {
    connectTo(GetParam());
    ASSERT_TRUE(pumpUntil([&] { return login.verified == 1; }));
    server.halt("u7");
    ASSERT_TRUE(pumpUntil([&] { return login.halted == 1; }));
    EXPECT_TRUE(NotifyService::server_halt);
    passSeconds(5);
    EXPECT_EQ(login.connected, 1);
    EXPECT_EQ(login.halted, 1);
}

TEST_P(PushChannel, ThreeMissedHeartbeatsEndTheChannel) {
    server.setAnswerHeartbeats(false);
    connectTo(GetParam());
    ASSERT_TRUE(pumpUntil([&] { return login.verified == 1; }));
    passSeconds(10 + 10 + 3 + 3 - 1);
    EXPECT_EQ(login.heartbeatFailed, 0);
    passSeconds(2);
    EXPECT_EQ(login.heartbeatFailed, 1);
    passSeconds(10);
    EXPECT_EQ(login.heartbeatFailed, 1);
    EXPECT_EQ(login.connected, 1);
}

INSTANTIATE_TEST_SUITE_P(NodeKinds, PushChannel,
                         ::testing::Values(PushServer::NodeKind::Legacy, PushServer::NodeKind::Tcp,
                                           PushServer::NodeKind::Kcp),
                         [](const auto& info) {
                             switch (info.param) {
                                 case PushServer::NodeKind::Legacy:
                                     return std::string("Legacy");
                                 case PushServer::NodeKind::Tcp:
                                     return std::string("Tcp");
                                 default:
                                     return std::string("Kcp");
                             }
                         });

TEST(PushChannelRetries, WithEveryNodeDownItRetriesSevenTimesThenGivesUp) {
    engine::Clock::instance().useSteps(1.0 / 60, 1.8e9);
    Login login;
    NotifyService::ResetNodeList();
    NotifyService::AddNode("127.0.0.1", 1, 2);
    NotifyService::AddNode("no-such-node.invalid", 5, 3);
    NotifyService::Connect();
    passSeconds(0 + 1 + 2 + 3 + 4 + 5 + 6 + 3);
    EXPECT_EQ(login.connectFailed, 1);
    EXPECT_GT(NotifyService::reconnectSpacing(), 6);
    passSeconds(10);
    EXPECT_EQ(login.connectFailed, 1);
}

TEST(PushChannelRetries, AfterASocketErrorItReconnectsToTheOtherNodeAndVerifiesAgain) {
    engine::Clock::instance().useSteps(1.0 / 60, 1.8e9);
    PushServer server;
    server.start();
    // A node that accepts, then breaks the stream with an impossible frame header.
    asio::io_context io;
    asio::ip::tcp::acceptor broken(io, {asio::ip::make_address("127.0.0.1"), 0});
    std::thread breaker([&] {
        asio::ip::tcp::socket peer(io);
        broken.accept(peer);
        uint8_t preamble[8];
        asio::read(peer, asio::buffer(preamble));
        const uint8_t bad[18] = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f};
        asio::write(peer, asio::buffer(bad));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    Login login;
    NotifyService::ResetNodeList();
    NotifyService::AddNode("127.0.0.1", broken.local_endpoint().port(), 2);
    NotifyService::AddNode("127.0.0.1", server.port(PushServer::NodeKind::Tcp), 2);
    // Start on the broken node: the first pick must not be the other one.
    while (true) {
        NotifyService::Connect();
        if (NotifyService::lastTriedNode() == 0) break;
        NotifyService::Disconnect();
        pumpUntil([] { return false; }, 5);
    }
    ASSERT_TRUE(pumpUntil([&] { return login.connected >= 1; }));
    passSeconds(2);
    ASSERT_TRUE(pumpUntil([&] { return login.verified == 1; }));
    EXPECT_EQ(NotifyService::lastTriedNode(), 1);
    breaker.join();
}

}  // namespace

namespace {

// A node written by hand: a verify answered with the failure result byte is a refusal too.
TEST(PushChannelVerify, AFailedVerifyReplyIsARefusal) {
    engine::Clock::instance().useSteps(1.0 / 60, 1.8e9);
    asio::io_context io;
    asio::ip::tcp::acceptor node(io, {asio::ip::make_address("127.0.0.1"), 0});
    std::thread answer([&] {
        asio::ip::tcp::socket peer(io);
        node.accept(peer);
        uint8_t head[8 + 18];
        asio::read(peer, asio::buffer(head));
        std::vector<uint8_t> body(head[8 + 14] | (head[8 + 15] << 8));
        asio::read(peer, asio::buffer(body));
        uint8_t reply[19] = {2, 0, 0x89, 0x13, 0, 0, head[8 + 6], head[8 + 7], head[8 + 8], head[8 + 9]};
        reply[14] = 1;  // body: the result byte 0 alone
        asio::write(peer, asio::buffer(reply));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    });
    Login login;
    NotifyService::ResetNodeList();
    NotifyService::AddNode("127.0.0.1", node.local_endpoint().port(), NotifyService::kNodeTcp);
    NotifyService::Connect();
    EXPECT_TRUE(pumpUntil([&] { return login.refused == 1; }));
    EXPECT_EQ(login.verified, 0);
    answer.join();
}

}  // namespace

namespace {

struct OnlineHost : Tavrel::NetHost {
    OnlineHost() { Tavrel::NetHost::install(this); }
    ~OnlineHost() override { Tavrel::NetHost::install(nullptr); }
    int64_t onlineTime() override { return online; }
    void setOnlineTime(int64_t seconds) override { online = seconds; }
    void reportGameEvent(const std::string& kind, const std::string& key, const std::string& value) override {
        events.push_back(kind + "|" + key + "|" + value);
    }
    int64_t online = 590;
    std::vector<std::string> events;
};

TEST(PushChannelHeartbeat, EachTickCountsTenSecondsOfOnlineTime) {
    engine::Clock::instance().useSteps(1.0 / 60, 1.8e9);
    OnlineHost host;
    PushServer server;
    server.start();
    Login login;
    NotifyService::ResetNodeList();
    NotifyService::AddNode("127.0.0.1", server.port(PushServer::NodeKind::Tcp), NotifyService::kNodeTcp);
    NotifyService::Connect();
    ASSERT_TRUE(pumpUntil([&] { return login.verified == 1; }));
    passSeconds(10.5);
    EXPECT_EQ(host.online, 600);
    EXPECT_EQ(host.events, std::vector<std::string>{" custom_active|time_spend_min|10"});
    host.online = 21601;
    passSeconds(10);
    EXPECT_EQ(host.online, 21601);
    EXPECT_EQ(host.events.size(), 1u);
}

TEST(PushChannelRetries, DisconnectWhileAConnectIsPendingGivesUpOneFrameLater) {
    engine::Clock::instance().useSteps(1.0 / 60, 1.8e9);
    // A KCP node that never answers: the connect stays pending.
    asio::io_context io;
    asio::ip::udp::socket silent(io, {asio::ip::make_address("127.0.0.1"), 0});
    Login login;
    NotifyService::ResetNodeList();
    NotifyService::AddNode("127.0.0.1", silent.local_endpoint().port(), NotifyService::kNodeKcp);
    NotifyService::Connect();
    engine::World::instance().frame();
    NotifyService::Disconnect();
    EXPECT_EQ(login.connectFailed, 0);
    engine::World::instance().frame();
    EXPECT_EQ(login.connectFailed, 1);
    passSeconds(8);
    EXPECT_EQ(login.connectFailed, 1);
}

}  // namespace

// The client reads a push's text with a signed 16-bit count: every text up to that bound arrives whole on every
// node, and a longer one, which no frame can carry, is refused by name before anything is sent.
TEST_P(PushChannel, CarriesTheLongestTextTheFrameCountsAndRefusesALongerOne) {
    connectTo(GetParam());
    ASSERT_TRUE(pumpUntil([&] { return login.verified == 1; }));
    std::string longest(PushServer::kLongestText, 'a');
    for (size_t i = 0; i < longest.size(); ++i) longest[i] = static_cast<char>('A' + i % 26);
    ASSERT_TRUE(server.sendPush("u7", 100022, longest));
    ASSERT_TRUE(server.sendPush("u7", 100022, "after"));
    ASSERT_TRUE(pumpUntil([&] { return login.pushes.size() == 2; }));
    EXPECT_EQ(login.pushes.at(0), longest);
    EXPECT_EQ(login.pushes.at(1), "after");

    try {
        server.sendPush("u7", 100022, longest + "b");
        FAIL() << "a text past the frame's count was sent";
    } catch (const std::length_error& e) {
        EXPECT_NE(std::string(e.what()).find("32767"), std::string::npos) << e.what();
    }
}
