/*
 * Tests the KCP engine without sockets: an output callback collects its datagrams, and the test
 * hands them to another engine's Input or reads their bytes. Time is a plain millisecond number
 * passed to Update, so runs do not depend on the real clock. The small tests fix the segment
 * layout, the fragment numbers and the error codes; the long one joins two engines through two
 * LossyLinks and checks that the messages arrive whole, once and in order. Segments have a 24-byte
 * header, which the offsets below rely on.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <iostream>
#include <random>
#include <vector>

#include "framework/net/KCP.h"

using Tavrel::KCP;

namespace {

using Bytes = std::vector<uint8_t>;

// An engine with the push connection's settings whose datagrams land in a list.
struct Captured {
    explicit Captured(uint32_t conv) : kcp(conv, nullptr) {
        // The callback keeps this, so a Captured must stay where it was built; a copy or move
        // would still write to the old list.
        kcp.SetOutput([this](const uint8_t* bytes, int size, void*) {
            datagrams.emplace_back(bytes, bytes + size);
            return 0;
        });
    }
    KCP kcp;
    std::vector<Bytes> datagrams;
};

void configure(KCP& kcp) {
    // Less the 24-byte header, this leaves 1376 bytes of payload for each segment, the figure the
    // sizes below are built on.
    kcp.SetMTU(1400);
    kcp.WndSize(1024, 1024);
    // No-delay mode, a 10 ms update interval, fast resend after two later acknowledgements and no
    // congestion window.
    kcp.NoDelay(1, 10, 2, 1);
    // Comes after NoDelay, since that call sets a minimum of its own in KCP.
    kcp.SetMinRTO(10);
}

TEST(KcpEngine, FirstSegmentMatchesTheWireLayout) {
    Captured side(0x01020304);
    const uint8_t text[] = {'a', 'b', 'c'};
    ASSERT_EQ(side.kcp.Send(text, 0, 3), 0);
    side.kcp.Update(1000);
    ASSERT_EQ(side.datagrams.size(), 1u);
    const Bytes expected = {0x04, 0x03, 0x02, 0x01,  // conv
                            81,   0,                 // push, last fragment
                            32,   0,                 // free receive window
                            0xe8, 0x03, 0,    0,     // ts 1000
                            0,    0,    0,    0,     // sn
                            0,    0,    0,    0,     // una
                            3,    0,    0,    0,     // len
                            'a',  'b',  'c'};
    EXPECT_EQ(side.datagrams[0], expected);
}

TEST(KcpEngine, MessagesAreCutIntoFragmentsCountingDown) {
    struct Case {
        int size;
        std::vector<uint8_t> fragments;
    };
    for (const Case& c : {Case{1376, {0}}, Case{1377, {1, 0}}, Case{0, {0}}}) {
        Captured side(7);
        configure(side.kcp);
        Bytes message(c.size, 0x5a);
        ASSERT_EQ(side.kcp.Send(message.data(), 0, c.size), 0);
        side.kcp.Update(5000);
        std::vector<uint8_t> seen;
        for (const Bytes& datagram : side.datagrams) {
            // A datagram can carry several segments, so the walk goes from header to header. Byte
            // 5 is the fragment number and bytes 20 and 21 the low half of the length, enough for
            // 1376 at most.
            for (size_t at = 0; at + 24 <= datagram.size();) {
                seen.push_back(datagram[at + 5]);
                uint32_t len = datagram[at + 20] | (datagram[at + 21] << 8);
                at += 24 + len;
            }
        }
        EXPECT_EQ(seen, c.fragments) << c.size;
    }
}

TEST(KcpEngine, RefusesWhatItCannotCarryOrRead) {
    Captured side(7);
    configure(side.kcp);
    // 255 fragments, 350880 bytes in all, are the most one message may have; a single byte more
    // needs a 256th and is refused with -2.
    Bytes largest(255 * 1376);
    EXPECT_EQ(side.kcp.Send(largest.data(), 0, static_cast<int>(largest.size())), 0);
    Bytes tooLarge(255 * 1376 + 1);
    EXPECT_EQ(side.kcp.Send(tooLarge.data(), 0, static_cast<int>(tooLarge.size())), -2);
    EXPECT_EQ(side.kcp.Send(tooLarge.data(), 0, -1), -1);

    Bytes shortDatagram(23);
    EXPECT_EQ(side.kcp.Input(shortDatagram.data(), 0, 23), -1);
    Bytes otherConversation(24);
    otherConversation[0] = 8;
    otherConversation[4] = 81;
    EXPECT_EQ(side.kcp.Input(otherConversation.data(), 0, 24), -1);
    Bytes badCommand(24);
    badCommand[0] = 7;
    badCommand[4] = 99;
    EXPECT_EQ(side.kcp.Input(badCommand.data(), 0, 24), -3);
    Bytes cut(24);
    cut[0] = 7;
    cut[4] = 81;
    cut[20] = 10;
    EXPECT_EQ(side.kcp.Input(cut.data(), 0, 24), -2);

    uint8_t out[16];
    EXPECT_EQ(side.kcp.Recv(out, 0, sizeof out), -1);
}

TEST(KcpEngine, CheckRightAfterAnIdleUpdateIsAtMostOneIntervalAhead) {
    Captured side(7);
    configure(side.kcp);
    side.kcp.Update(123456);
    const uint32_t next = side.kcp.Check(123456);
    EXPECT_GE(next, 123456u);
    EXPECT_LE(next - 123456u, 10u);
}

TEST(KcpEngine, PartialMessagesWaitAndTooSmallBuffersAreRefused) {
    Captured sender(9);
    Captured receiver(9);
    configure(sender.kcp);
    configure(receiver.kcp);
    // 1376 + 1376 + 248 bytes, so three fragments.
    Bytes message(3000, 1);
    sender.kcp.Send(message.data(), 0, 3000);
    sender.kcp.Update(100);
    ASSERT_FALSE(sender.datagrams.empty());
    // Only the first of the three fragments arrives.
    const Bytes& first = sender.datagrams[0];
    ASSERT_EQ(receiver.kcp.Input(first.data(), 0, 24 + 1376), 0);
    Bytes out(4000);
    EXPECT_EQ(receiver.kcp.Recv(out.data(), 0, 4000), -2);
    // The first fragment goes in a second time here, and the receiver must not count it twice.
    for (const Bytes& d : sender.datagrams) receiver.kcp.Input(d.data(), 0, static_cast<int>(d.size()));
    // A refused read leaves the message queued, so the next call with room enough still gets all
    // 3000 bytes.
    EXPECT_EQ(receiver.kcp.Recv(out.data(), 0, 100), -3);
    EXPECT_EQ(receiver.kcp.Recv(out.data(), 0, 4000), 3000);
}

// A datagram link that drops, duplicates and reorders: each datagram is lost with the given chance, else
// delivered once or twice, each copy after its own random delay.
class LossyLink {
  public:
    LossyLink(uint32_t seed, double loss, double duplicate) : rng_(seed), loss_(loss), duplicate_(duplicate) {}

    void carry(const uint8_t* bytes, int size, uint32_t now) {
        ++sent;
        if (chance(loss_)) {
            ++lost;
            return;
        }
        const int copies = chance(duplicate_) ? 2 : 1;
        duplicated += copies - 1;
        for (int i = 0; i < copies; ++i) {
            const uint32_t due = now + 5 + static_cast<uint32_t>(rng_() % 60);
            inFlight_.push_back({due, Bytes(bytes, bytes + size)});
        }
    }

    void deliver(uint32_t now, KCP& to) {
        std::vector<Bytes> due;
        for (size_t i = 0; i < inFlight_.size();) {
            // The signed difference keeps the order right even when the 32-bit millisecond clock
            // wraps past zero.
            if (static_cast<int32_t>(now - inFlight_[i].due) >= 0) {
                due.push_back(std::move(inFlight_[i].bytes));
                // The last entry fills the gap and i stays put, so the moved entry is looked at
                // next. The changed order does not matter, as the due datagrams are shuffled
                // anyway.
                inFlight_[i] = std::move(inFlight_.back());
                inFlight_.pop_back();
            } else {
                ++i;
            }
        }
        std::shuffle(due.begin(), due.end(), rng_);
        for (const Bytes& d : due) ASSERT_EQ(to.Input(d.data(), 0, static_cast<int>(d.size())), 0);
    }

    int sent = 0, lost = 0, duplicated = 0;

  private:
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

    struct InFlight {
        uint32_t due;
        Bytes bytes;
    };
    std::mt19937 rng_;
    double loss_, duplicate_;
    std::vector<InFlight> inFlight_;
};

// The content follows from index and size, so the receiving side rebuilds what it expects instead
// of keeping a copy.
Bytes messageFor(uint32_t index, int size) {
    Bytes message(size);
    // As a byte, i * 7 repeats every 256 positions; mixing in i >> 8 tells the 256-byte blocks
    // apart.
    for (int i = 0; i < size; ++i) message[i] = static_cast<uint8_t>((index * 31 + i * 7) ^ (i >> 8));
    if (size >= 4) std::memcpy(message.data(), &index, 4);
    return message;
}

TEST(KcpEngine, TenThousandMixedMessagesCrossALossyLinkOnceEachAndInOrder) {
    constexpr uint32_t kMessages = 10000;
    constexpr uint32_t kConv = 0xc0ffee;
    std::mt19937 sizes(42);
    std::vector<int> sizeOf(kMessages);
    for (uint32_t i = 0; i < kMessages; ++i) {
        // Three quarters fit one segment with 0 to 1376 bytes, 22 in 100 have up to 16376, and the
        // rest up to 116376.
        const uint32_t pick = sizes() % 100;
        if (pick < 75)
            sizeOf[i] = static_cast<int>(sizes() % 1377);
        else if (pick < 97)
            sizeOf[i] = 1377 + static_cast<int>(sizes() % 15000);
        else
            sizeOf[i] = 16377 + static_cast<int>(sizes() % 100000);
    }
    sizeOf[kMessages / 2] = 255 * 1376;  // the largest message the engine carries

    KCP sender(kConv, nullptr);
    KCP receiver(kConv, nullptr);
    configure(sender);
    configure(receiver);
    LossyLink forward(1, 0.3, 0.3);
    LossyLink backward(2, 0.3, 0.3);
    uint32_t now = 1000000;
    sender.SetOutput([&](const uint8_t* b, int n, void*) {
        forward.carry(b, n, now);
        return 0;
    });
    receiver.SetOutput([&](const uint8_t* b, int n, void*) {
        backward.carry(b, n, now);
        return 0;
    });

    Bytes out(255 * 1376);
    uint32_t queued = 0, received = 0;
    const uint32_t start = now;
    // Gives up after a simulated hour, so a stalled link fails the count check instead of looping
    // forever.
    while (received < kMessages && now - start < 3600000) {
        // WaitSnd counts segments not yet acknowledged; 2048 is twice the send window, so the
        // sender has a full window to draw on while the queue stays bounded.
        while (queued < kMessages && sender.WaitSnd() < 2048) {
            const Bytes m = messageFor(queued, sizeOf[queued]);
            ASSERT_EQ(sender.Send(m.data(), 0, static_cast<int>(m.size())), 0);
            ++queued;
        }
        forward.deliver(now, receiver);
        backward.deliver(now, sender);
        for (int n; (n = receiver.Recv(out.data(), 0, static_cast<int>(out.size()))) >= 0;) {
            ASSERT_LT(received, kMessages) << "more messages than were sent";
            ASSERT_EQ(n, sizeOf[received]) << "message " << received;
            ASSERT_TRUE(std::equal(out.begin(), out.begin() + n, messageFor(received, n).begin()))
                << "message " << received;
            ++received;
        }
        sender.Update(now);
        receiver.Update(now);
        now += 10;
    }
    EXPECT_EQ(received, kMessages);
    uint8_t probe[1];
    EXPECT_EQ(receiver.Recv(probe, 0, 1), -1);
    std::cout << "simulated " << (now - start) / 1000.0 << " s; datagrams sent " << forward.sent << " forward ("
              << forward.lost << " lost, " << forward.duplicated << " duplicated), " << backward.sent << " backward ("
              << backward.lost << " lost)\n";
}

}  // namespace
