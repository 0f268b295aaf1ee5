#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "PushTestKit.h"
#include "framework/net/NetworkInterfaceTCP.h"
#include "framework/net/SocketService.h"

using namespace Tavrel;
using namespace pushkit;

namespace {

// Counts what a transport reports and keeps what its handlers read.
struct Probe : engine::Object {
    int connected = 0, failed = 0, closed = 0, halted = 0;
    std::vector<std::string> pushes, replies, failures;
    void onConnected() { ++connected; }
    void onFailed() { ++failed; }
    void onClosed() { ++closed; }
    void onHalted() { ++halted; }
    void onPush(NetData& p) { pushes.push_back(p.readString()); }
    void onPushAgain(NetData& p) { pushes.push_back("again:" + p.readString()); }
    void onReply(NetData& p) { replies.push_back(p.readString()); }
    void onFailure(NetData& p) { failures.push_back(p.readString()); }

    void watch(INetworkInterface& transport) {
        transport.SetOnConnectSucceCallback({this, &Probe::onConnected});
        transport.SetOnConnectFailCallback({this, &Probe::onFailed});
        transport.SetOnCloseCallback({this, &Probe::onClosed});
        transport.SetOnServerHaltCallBack({this, &Probe::onHalted});
    }
};

// Waits, in real time and for at most five seconds, until the socket thread has made `done` true.
bool awaitTheSocketThread(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

// Takes a frame hook away at the end of its scope.
struct Unhook {
    int id;
    ~Unhook() { engine::World::instance().removeHook(id); }
};

NetDataPtr verifyRequest() {
    NetDataPtr packet = NetData::pop(5001);
    packet->writeString("p1");
    packet->writeString("u7");
    packet->writeString("tok");
    return packet;
}

class TcpTransport : public ::testing::Test {
  protected:
    void SetUp() override {
        useSteppedClock();
        probe.watch(connection);
        connection.ConnectTo("127.0.0.1", peer.port());
        peer.accept();
        ASSERT_TRUE(pumpUntil([&] { return probe.connected == 1; }));
    }

    Probe probe;
    TcpPeer peer;
    NetworkInterfaceTCP connection;
    Pumped pumped{connection};
};

TEST_F(TcpTransport, PreambleThenTheRequestFrameExactly) {
    EXPECT_EQ(peer.read(8), Bytes({'T', 'a', 'v', 'r', 'e', 'l', '0', '0'}));
    connection.CallProc(verifyRequest(), {&probe, &Probe::onReply}, {});
    const Bytes got = peer.readFrame();
    Bytes body = stringBody("p1");
    for (const auto& s : {"u7", "tok"}) {
        const Bytes more = stringBody(s);
        body.insert(body.end(), more.begin(), more.end());
    }
    const int32_t order = static_cast<int32_t>(get32(got.data() + 6));
    EXPECT_GT(order, 0);
    EXPECT_EQ(got, frame(1, 5001, order, body));

    // The reply, cut into single bytes, still reaches the request's callback after its result byte.
    Bytes reply{1};
    const Bytes text = stringBody("welcome");
    reply.insert(reply.end(), text.begin(), text.end());
    for (uint8_t b : frame(2, 5001, order, reply)) peer.write({b});
    ASSERT_TRUE(pumpUntil([&] { return !probe.replies.empty(); }));
    EXPECT_EQ(probe.replies, std::vector<std::string>{"welcome"});
    EXPECT_EQ(connection.pushesReceived(), 0u);  // a reply is no push
}

TEST_F(TcpTransport, PushesReachEveryHandlerFromTheStartOnePerFrame) {
    peer.read(8);
    connection.RegisterNotify(100022, {&probe, &Probe::onPush});
    connection.RegisterNotify(100022, {&probe, &Probe::onPush});  // the same handler again: kept once
    connection.RegisterNotify(100022, {&probe, &Probe::onPushAgain});
    Bytes both = frame(3, 100022, 0, stringBody("first"));
    const Bytes second = frame(3, 100022, 0, stringBody("second"));
    both.insert(both.end(), second.begin(), second.end());
    peer.write(both);
    ASSERT_TRUE(pumpUntil([&] { return !probe.pushes.empty(); }));
    EXPECT_EQ(probe.pushes, (std::vector<std::string>{"first", "again:first"}));
    EXPECT_EQ(connection.receiveQueued(), 1u);
    engine::World::instance().frame();
    EXPECT_EQ(probe.pushes.size(), 4u);
    EXPECT_EQ(connection.receiveQueued(), 0u);
    EXPECT_EQ(probe.pushes[3], "again:second");
    // What the journey driver compares with the pushes the stand-in handed out.
    EXPECT_EQ(connection.pushesReceived(), 2u);
}

TEST_F(TcpTransport, AFrameStillArrivingCountsAsWaiting) {
    peer.read(8);
    connection.RegisterNotify(100022, {&probe, &Probe::onPush});
    const Bytes whole = frame(3, 100022, 0, stringBody("late"));
    peer.write(Bytes(whole.begin(), whole.begin() + 5));
    ASSERT_TRUE(pumpUntil([&] { return connection.receiveQueued() == 1; }));
    EXPECT_TRUE(probe.pushes.empty());
    peer.write(Bytes(whole.begin() + 5, whole.end()));
    ASSERT_TRUE(pumpUntil([&] { return !probe.pushes.empty(); }));
    EXPECT_EQ(connection.receiveQueued(), 0u);
}

// A packet that comes while a frame runs waits for the next frame, however quick the server was: here a push the
// server sends the moment the connect is reported, as it answers the verify sent then, has come before that
// frame looks for packets, and still goes to the next, so the frame a reply is taken in is the same in every run.
TEST(TcpTransportFrames, APacketThatComesWhileAFrameRunsIsTakenInTheNext) {
    useSteppedClock();
    TcpPeer peer;
    NetworkInterfaceTCP connection;
    Pumped pumped{connection};
    struct OnConnect : Probe {
        TcpPeer* peer = nullptr;
        NetworkInterfaceTCP* connection = nullptr;
        bool cameInTheFrame = false;
        void sendAndWait() {
            peer->write(frame(3, 100022, 0, stringBody("quick")));
            cameInTheFrame = awaitTheSocketThread([&] { return connection->receiveQueued() != 0; }) &&
                             connection->receiveQueued() == 1;
        }
    } probe;
    probe.peer = &peer;
    probe.connection = &connection;
    connection.RegisterNotify(100022, {&probe, &Probe::onPush});
    connection.SetOnConnectSucceCallback({&probe, &OnConnect::sendAndWait});
    connection.ConnectTo("127.0.0.1", peer.port());
    peer.accept();
    ASSERT_TRUE(pumpUntil([&] { return probe.cameInTheFrame; }));
    EXPECT_TRUE(probe.pushes.empty()) << "taken in the frame it came in";
    engine::World::instance().frame();
    EXPECT_EQ(probe.pushes, std::vector<std::string>{"quick"});
}

// The same for a packet that comes while an earlier part of the frame runs, as the pushes that follow an HTTP
// reply do when a tap in the frame's input sent the request: taken in the next frame, not in this one.
TEST(TcpTransportFrames, APacketThatComesBeforeTheTransportsTurnInAFrameWaitsForTheNext) {
    useSteppedClock();
    TcpPeer peer;
    Probe probe;
    NetworkInterfaceTCP* watched = nullptr;
    bool send = false, cameInTheFrame = false;
    // Made before the connection, as the input's hook is made before any.
    const int input = engine::World::instance().addHook(engine::Phase::Input, "a tap that is answered at once", [&] {
        if (!std::exchange(send, false)) return;
        peer.write(frame(3, 100022, 0, stringBody("after the reply")));
        cameInTheFrame =
            awaitTheSocketThread([&] { return watched->receiveQueued() != 0; }) && watched->receiveQueued() == 1;
    });
    Unhook unhook{input};
    {
        NetworkInterfaceTCP connection;
        watched = &connection;
        probe.watch(connection);
        Pumped pumped{connection};
        connection.RegisterNotify(100022, {&probe, &Probe::onPush});
        connection.ConnectTo("127.0.0.1", peer.port());
        peer.accept();
        ASSERT_TRUE(pumpUntil([&] { return probe.connected == 1; }));
        send = true;
        engine::World::instance().frame();
        EXPECT_TRUE(cameInTheFrame);
        EXPECT_TRUE(probe.pushes.empty()) << "taken in the frame it came in";
        engine::World::instance().frame();
        EXPECT_EQ(probe.pushes, std::vector<std::string>{"after the reply"});
    }
}

// The same for a connect begun in a frame that the loopback finished before the transports' turn in it: reported
// in the next frame, as a slower connect is, so the verify goes out in the same frame in every run.
TEST(TcpTransportFrames, AConnectThatEndsWhileAFrameRunsIsReportedInTheNext) {
    useSteppedClock();
    TcpPeer peer;
    Probe probe;
    NetworkInterfaceTCP* watched = nullptr;
    bool connect = false, endedInTheFrame = false;
    const int input = engine::World::instance().addHook(engine::Phase::Input, "a tap that connects", [&] {
        if (!std::exchange(connect, false)) return;
        watched->ConnectTo("127.0.0.1", peer.port());
        endedInTheFrame = awaitTheSocketThread([&] { return watched->state() == SocketState::CONNECTED; });
    });
    Unhook unhook{input};
    {
        NetworkInterfaceTCP connection;
        watched = &connection;
        probe.watch(connection);
        Pumped pumped{connection};
        connect = true;
        engine::World::instance().frame();
        peer.accept();
        ASSERT_TRUE(endedInTheFrame);
        EXPECT_EQ(probe.connected, 0) << "reported in the frame it ended in";
        engine::World::instance().frame();
        EXPECT_EQ(probe.connected, 1);
        EXPECT_EQ(peer.read(8), Bytes({'T', 'a', 'v', 'r', 'e', 'l', '0', '0'}));
    }
}

TEST_F(TcpTransport, APeerCloseBetweenFramesIsOneServerHalt) {
    peer.read(8);
    peer.close();
    ASSERT_TRUE(pumpUntil([&] { return probe.halted == 1; }));
    pumpFrames(5);
    EXPECT_EQ(probe.halted, 1);
    EXPECT_EQ(probe.closed, 0);
    EXPECT_FALSE(connection.Connected());
}

TEST(TcpTransportDisconnect, IsAlwaysOneCloseEvenWhenThePeerAnswersOurEndAtOnce) {
    useSteppedClock();
    // The peer closes its side the moment it sees ours: that close must not read as the server's.
    ScriptedNode node([](ScriptedNode::Link& link, int) { link.waitForEnd(); });
    Probe probe;
    NetworkInterfaceTCP connection;
    Pumped pumped{connection};
    probe.watch(connection);
    for (int round = 1; round <= 20; ++round) {
        connection.ConnectTo("127.0.0.1", node.port());
        ASSERT_TRUE(pumpUntil([&] { return probe.connected == round; }));
        connection.Disconnect(false);
        pumpFrames(3);
        ASSERT_EQ(probe.closed, round);
    }
    EXPECT_EQ(probe.halted, 0);
    EXPECT_EQ(probe.failed, 0);
}

TEST_F(TcpTransport, AHeaderWithAnImpossibleSizeEndsTheLinkAsAnError) {
    peer.read(8);
    for (int32_t size : {-1}) {
        Bytes bad = frame(3, 100022, 0, {});
        bad[14] = static_cast<uint8_t>(size);
        bad[15] = bad[16] = bad[17] = static_cast<uint8_t>(size >> 8);
        peer.write(bad);
    }
    ASSERT_TRUE(pumpUntil([&] { return probe.closed == 1; }));
    EXPECT_EQ(probe.halted, 0);
}

TEST(TcpTransportConnect, RefusedOrUnknownTargetsFailTheConnect) {
    useSteppedClock();
    for (const std::string host : {"127.0.0.1", "no-such-node.invalid"}) {
        Probe probe;
        NetworkInterfaceTCP connection;
        Pumped pumped(connection);
        probe.watch(connection);
        connection.ConnectTo(host, 1);
        ASSERT_TRUE(pumpUntil([&] { return probe.failed == 1; })) << host;
        EXPECT_EQ(probe.connected, 0);
    }
}

TEST(TcpTransportConnect, SendingWithoutAConnectionFails) {
    NetworkInterfaceTCP connection;
    try {
        connection.SendProc(5002);
        ADD_FAILURE();
    } catch (const SocketException& e) {
        EXPECT_EQ(e.code, kSocketNotConnected);
    }
    connection.CallProc(verifyRequest(), {}, {});  // only logged
}

// A legacy client on the stepped clock with its probe, and the peer it talks to.
struct LegacyLink {
    bool stepped = (useSteppedClock(), true);
    TcpPeer peer;
    Probe probe;
    SocketService legacy;
    Pumped pumped{legacy};
    LegacyLink() { probe.watch(legacy); }
};

TEST(LegacyTransport, QueuedRequestsFollowThePreambleAndFailedRepliesAreToasted) {
    LegacyLink link;
    auto& [stepped, peer, probe, legacy, pumped] = link;
    legacy.setTarget("127.0.0.1", peer.port());
    std::thread accepting([&] { peer.accept(); });
    // Disconnected: the request starts the (blocking) connect and waits in the queue.
    legacy.CallProc(verifyRequest(), {&probe, &Probe::onReply}, {});
    NetDataPtr jumper = NetData::pop(5002);
    legacy.callProcDirectly(std::move(jumper), {}, {&probe, &Probe::onFailure});
    accepting.join();
    EXPECT_EQ(legacy.waitingToSend(), 2u);
    engine::World::instance().frame();
    EXPECT_EQ(probe.connected, 1);
    EXPECT_EQ(peer.read(8), Bytes({'T', 'a', 'v', 'r', 'e', 'l', '0', '0'}));
    const Bytes first = peer.readFrame();
    EXPECT_EQ(get32(first.data() + 2), 5002u);  // the one queued in front
    engine::World::instance().frame();
    const Bytes second = peer.readFrame();
    EXPECT_EQ(get32(second.data() + 2), 5001u);

    Bytes failed{0};
    const Bytes why = stringBody("refused");
    failed.insert(failed.end(), why.begin(), why.end());
    peer.write(frame(2, 5002, static_cast<int32_t>(get32(first.data() + 6)), failed));
    ASSERT_TRUE(pumpUntil([&] { return !probe.failures.empty(); }));
    EXPECT_EQ(probe.failures, std::vector<std::string>{"refused"});

    // Closing inside a body is a plain disconnect, not a halt.
    const Bytes push = frame(3, 100001, 0, stringBody("cut off"));
    peer.write(Bytes(push.begin(), push.begin() + NetData::HEAD_LENGTH + 3));
    peer.close();
    ASSERT_TRUE(pumpUntil([&] { return probe.closed == 1; }));
    EXPECT_EQ(probe.halted, 0);
}

TEST(LegacyTransport, APeerCloseBeforeAWholeHeaderIsAServerHaltReportedOnce) {
    // Between frames, and after part of the next header: both end the session, not just the stream.
    for (const size_t headerBytes : {size_t{0}, size_t{10}}) {
        LegacyLink link;
        auto& [stepped, peer, probe, legacy, pumped] = link;
        std::thread accepting([&] { peer.accept(); });
        legacy.ConnectTo("127.0.0.1", peer.port());
        accepting.join();
        engine::World::instance().frame();
        peer.read(8);
        const Bytes next = frame(3, 100001, 0, {});
        if (headerBytes > 0) peer.write(Bytes(next.begin(), next.begin() + static_cast<long>(headerBytes)));
        peer.close();
        ASSERT_TRUE(pumpUntil([&] { return probe.halted + probe.closed > 0; })) << headerBytes;
        pumpFrames(5);
        EXPECT_EQ(probe.halted, 1) << headerBytes;
        EXPECT_EQ(probe.closed, 0) << headerBytes;
    }
}

}  // namespace
