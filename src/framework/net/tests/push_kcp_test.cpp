/*
 * Checks the KCP transport against a loopback UDP peer, with the node's datagrams written by hand
 * or produced by a second KCP engine. The fixture begins a connect in SetUp; a test then either
 * reads the SYN itself or calls accept(), which answers it and returns the client id that later
 * datagrams carry. Pumped frames let the transport work, and its callbacks land in the probe,
 * whose counts the tests compare.
 */
#include <gtest/gtest.h>

#include "PushTestKit.h"
#include "framework/net/KCP.h"
#include "framework/net/NetworkInterfaceKCP.h"

using namespace Tavrel;
using namespace pushkit;

namespace {

// Used both in the ACK and as the conversation id of Node's engine. KCP refuses segments of
// another conversation, so the two must agree.
constexpr uint32_t kServerId = 0x11223344;

struct Probe : engine::Object {
    int connected = 0, failed = 0, closed = 0, halted = 0;
    std::vector<int> pushSizes;
    std::vector<uint8_t> replies;
    void onConnected() { ++connected; }
    void onFailed() { ++failed; }
    void onClosed() { ++closed; }
    void onHalted() { ++halted; }
    void onPush(NetData& p) { pushSizes.push_back(p.getDataSize()); }
    void onReply(NetData& p) { replies.push_back(p.readByte()); }
};

// Nine bytes: the type, the server id, then the client id. A MSG differs, with the client id
// straight after its type.
Bytes ack(uint32_t serverId, uint32_t clientId) {
    Bytes out{2};
    put32(out, serverId);
    put32(out, clientId);
    return out;
}

// The node's side of the link: its own engine, whose datagrams the test may hold back, drop or reorder.
struct Node {
    // The output callback captures this, so a Node must stay where it was built.
    explicit Node(UdpPeer& udp, uint32_t clientId) : udp(udp), clientId(clientId), kcp(kServerId, nullptr) {
        kcp.SetMTU(1400);
        kcp.WndSize(1024, 1024);
        // The last argument turns KCP's congestion window off; with it on, the first flush would
        // send only a few segments of a large push.
        kcp.NoDelay(1, 10, 2, 1);
        kcp.SetOutput([this](const uint8_t* b, int n, void*) {
            Bytes datagram{4};
            put32(datagram, this->clientId);
            datagram.insert(datagram.end(), b, b + n);
            outbox.push_back(datagram);
            return 0;
        });
    }
    // Update comes first because KCP's Flush does nothing until Update has run once; the explicit
    // Flush then sends without waiting for the interval.
    void flushAt(uint32_t now) {
        kcp.Update(now);
        kcp.Flush();
    }
    // Skips the type byte and the client id, five bytes in all, which are not part of the KCP
    // segment.
    void take(const Bytes& datagram) { kcp.Input(datagram.data(), 5, static_cast<int>(datagram.size() - 5)); }

    UdpPeer& udp;
    uint32_t clientId;
    KCP kcp;
    std::vector<Bytes> outbox;
};

class KcpTransport : public ::testing::Test {
  protected:
    void SetUp() override {
        useSteppedClock();
        probe.watch(connection);
        connection.ConnectTo("127.0.0.1", peer.port());
    }

    // Answers the first SYN and waits for the link to come up.
    uint32_t accept() {
        auto syn = peer.receive();
        EXPECT_TRUE(syn);
        const uint32_t clientId = get32(syn->data() + 1);
        peer.send(ack(kServerId, clientId));
        EXPECT_TRUE(pumpUntil([&] { return probe.connected == 1; }));
        return clientId;
    }

    // Declared before the connection, so it is destroyed after it and the callbacks bound to it
    // never outlive their target.
    struct Watch : Probe {
        void watch(INetworkInterface& t) {
            t.SetOnConnectSucceCallback({this, &Probe::onConnected});
            t.SetOnConnectFailCallback({this, &Probe::onFailed});
            t.SetOnCloseCallback({this, &Probe::onClosed});
            t.SetOnServerHaltCallBack({this, &Probe::onHalted});
        }
    } probe;
    UdpPeer peer;
    NetworkInterfaceKCP connection;
    Pumped pumped{connection};
};

TEST_F(KcpTransport, HandshakeTakesOnlyTheRightAck) {
    const auto syn = peer.receive();
    ASSERT_TRUE(syn);
    ASSERT_EQ(syn->size(), 5u);
    EXPECT_EQ((*syn)[0], 1);
    const uint32_t clientId = get32(syn->data() + 1);
    EXPECT_EQ(clientId, connection.localConnID());

    // A stranger's ACK, an ACK for another client and a MSG before any ACK are all ignored.
    asio::io_context io;
    asio::ip::udp::socket stranger(io, {asio::ip::make_address("127.0.0.1"), 0});
    // The client id is right and the client cannot know the server id yet, so only the sending
    // port tells this ACK apart.
    const Bytes forged = ack(0xbad, clientId);
    stranger.send_to(asio::buffer(forged), peer.client);
    peer.send(ack(kServerId, clientId + 1));
    Bytes early{4};
    put32(early, clientId);
    put32(early, kServerId);
    // Pads the nine bytes to 29: the five-byte prefix and one whole 24-byte KCP segment header.
    early.resize(5 + 24);
    peer.send(early);
    pumpFrames(10);
    EXPECT_EQ(probe.connected, 0);
    // Still connecting: the SYN comes again after 300 ms.
    const auto again = peer.receive();
    ASSERT_TRUE(again);
    // An identical SYN means the client id is kept across resends, so an ACK to either one fits.
    EXPECT_EQ(*again, *syn);

    peer.send(ack(kServerId, clientId));
    ASSERT_TRUE(pumpUntil([&] { return probe.connected == 1; }));
    EXPECT_EQ(connection.remoteConnID(), kServerId);
    peer.send(ack(kServerId, clientId));  // repeated: changes nothing
    pumpFrames(5);
    EXPECT_EQ(probe.connected, 1);
}

TEST_F(KcpTransport, FramesTravelAsMessagesBothWaysOverALossyPath) {
    const uint32_t clientId = accept();
    Node node(peer, clientId);

    NetDataPtr verify = NetData::pop(5001);
    verify->writeString("u7");
    connection.CallProc(std::move(verify), {&probe, &Probe::onReply}, {});
    auto datagram = peer.receive();
    ASSERT_TRUE(datagram);
    EXPECT_EQ((*datagram)[0], 4);
    EXPECT_EQ(get32(datagram->data() + 1), clientId);
    EXPECT_EQ(get32(datagram->data() + 5), kServerId);  // the segment's conversation id
    EXPECT_EQ((*datagram)[9], 81);
    node.take(*datagram);
    Bytes received(4096);
    const int size = node.kcp.Recv(received.data(), 0, 4096);
    ASSERT_GT(size, 0);
    received.resize(size);
    // The transport picks the order number, so it is read back from the frame and reused in the
    // reply, which is matched to its request by it.
    const int32_t order = static_cast<int32_t>(get32(received.data() + 6));
    EXPECT_EQ(received, frame(1, 5001, order, stringBody("u7")));

    // A reply, and a push larger than one receive buffer, sent with the first datagram lost and the rest reversed.
    connection.RegisterNotify(100002, {&probe, &Probe::onPush});
    // The first byte is the result, the second is what onReply reads.
    const Bytes reply = frame(2, 5001, order, {1, 1});
    node.kcp.Send(reply.data(), 0, static_cast<int>(reply.size()));
    const Bytes push = frame(3, 100002, 0, Bytes(300000, 7));
    node.kcp.Send(push.data(), 0, static_cast<int>(push.size()));
    // The node engine's own millisecond clock, separate from the game clock; only its steps
    // matter.
    uint32_t now = 5000;
    node.flushAt(now);
    // At 1400 bytes a datagram, 300000 bytes need at least 215, so the loss and reordering span
    // many fragments.
    ASSERT_GT(node.outbox.size(), 100u);
    // Datagrams 0, 1, 2, 3 become 3, 2, 1. KCP delivers in order, so nothing after the lost one
    // can be handed over until it is resent.
    std::vector<Bytes> sending(node.outbox.rbegin(), node.outbox.rend() - 1);
    node.outbox.clear();
    for (const Bytes& d : sending) peer.send(d);
    // Keep the node's engine running: it answers acknowledgements and resends what was lost.
    ASSERT_TRUE(pumpUntil([&] {
        while (auto in = peer.receive(1)) node.take(*in);
        // Each pass adds 20 ms, which brings the engine to its resend timeouts.
        node.flushAt(now += 20);
        for (const Bytes& d : node.outbox) peer.send(d);
        node.outbox.clear();
        return probe.pushSizes.size() == 1;
    }));
    // No further wait is needed: the reply was sent ahead of the push on an ordered stream, so it
    // has arrived by now.
    EXPECT_EQ(probe.replies, std::vector<uint8_t>{1});
    EXPECT_EQ(probe.pushSizes, std::vector<int>{300000});
}

TEST_F(KcpTransport, FinOrAnEmptyDatagramFromTheNodeIsAServerHalt) {
    const uint32_t clientId = accept();
    Bytes fin{3};
    put32(fin, kServerId + 1);  // another link's FIN: ignored
    put32(fin, clientId);
    put32(fin, 9);
    peer.send(fin);
    pumpFrames(5);
    EXPECT_EQ(probe.halted, 0);
    // Carries no ids at all, yet it ends the link, and as a halt, not a close.
    peer.send(Bytes{});
    ASSERT_TRUE(pumpUntil([&] { return probe.halted == 1; }));
    EXPECT_EQ(probe.closed, 0);
}

TEST_F(KcpTransport, SixtySecondsOfSilenceCloseTheLink) {
    accept();
    pumpFrames(5);
    engine::Clock::instance().skip(59);
    pumpFrames(3);
    EXPECT_EQ(probe.closed, 0);
    // 59 s was still within the limit; 61 s is past it.
    engine::Clock::instance().skip(2);
    ASSERT_TRUE(pumpUntil([&] { return probe.closed == 1; }));
    EXPECT_FALSE(connection.Connected());
}

TEST_F(KcpTransport, NoAckWithinFiveSecondsFailsTheConnect) {
    ASSERT_TRUE(peer.receive());
    // Twelve half-second steps make 6 s, enough to pass the 5 s limit, and the loop stops at the
    // first failure.
    for (int i = 0; i < 12 && probe.failed == 0; ++i) {
        engine::Clock::instance().skip(0.5);
        pumpFrames(2);
    }
    EXPECT_EQ(probe.failed, 1);
    EXPECT_EQ(probe.connected, 0);
}

}  // namespace
