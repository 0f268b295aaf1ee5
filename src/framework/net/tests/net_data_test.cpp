/*
 * Checks NetData as the packet that frames are written into and read back from. Write calls append
 * to the body, makeHead fills in the 18-byte header, and parseHead restores the header fields
 * before a received frame is read. Reads stop at the end of the body and writes at a limit that
 * depends on the pack type; crossing either ends in an overflow_error, which expectOutOfRange
 * checks with its text. Packets from pop return to a shared pool when their NetDataPtr goes, so
 * some tests depend on what an earlier packet left.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/net/NetData.h"

using namespace Tavrel;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes frameOf(NetData& packet) { return Bytes(packet.getBuffer(), packet.getBuffer() + packet.getBufferSize()); }

void expectOutOfRange(const std::function<void()>& action) {
    try {
        action();
        ADD_FAILURE() << "no failure";
    } catch (const std::overflow_error& error) {
        EXPECT_STREQ(error.what(), "out of range");
    }
}

TEST(NetData, VerifyRequestFrameMatchesTheWireLayout) {
    NetDataPtr packet = NetData::pop(5001);
    packet->writeString("p");
    packet->writeString("42");
    packet->writeString("");
    packet->setPackType(PACK_TYPE__PROC);
    packet->setClientOder(7);
    packet->makeHead();
    // 5001 is 0x1389, stored low byte first. The body size counts the 2-byte lengths too: 3 + 4 +
    // 2 = 9.
    const Bytes expected = {
        1,    0,               // request, user proc type
        0x89, 0x13, 0,   0,    // proc 5001
        7,    0,    0,   0,    // client order
        0,    0,    0,   0,    // user pos
        9,    0,    0,   0,    // body size
        1,    0,    'p',       // "p"
        2,    0,    '4', '2',  // "42"
        0,    0,               // ""
    };
    EXPECT_EQ(frameOf(*packet), expected);
}

TEST(NetData, ParsedHeaderAndEveryValueKindRoundTrip) {
    NetData out;
    out.writeByte(200);
    out.writeBool(true);
    out.writeShort(-2);
    out.writeInt(-70000);
    out.writeUInt(4000000000u);
    out.writeFloat(1.5f);
    out.writeDouble(-2.25);
    out.writeString("héllo");
    out.writeInt64(-9000000000LL);
    out.setPackType(PACK_TYPE__DISPATCH);
    out.setProc(100022);
    out.setClientOder(3);
    out.setUserPos(9);
    out.makeHead();
    EXPECT_EQ(out.getBuffer()[18 + 1], 1);     // the Boolean
    EXPECT_EQ(out.getBuffer()[18 + 2], 0xfe);  // -2, low byte first

    NetData in;
    in.FillBuffer(out.getBuffer(), 0, 0, out.getBufferSize());
    in.parseHead();
    EXPECT_EQ(in.getPackType(), PACK_TYPE__DISPATCH);
    EXPECT_EQ(in.getProc(), 100022);
    EXPECT_EQ(in.getClientOder(), 3);
    EXPECT_EQ(in.getUserPos(), 9);
    EXPECT_EQ(in.getDataSize(), out.getDataSize());
    EXPECT_EQ(in.readByte(), 200);
    EXPECT_TRUE(in.readBool());
    EXPECT_EQ(in.readShort(), -2);
    EXPECT_EQ(in.readInt(), -70000);
    EXPECT_EQ(in.readUInt(), 4000000000u);
    EXPECT_EQ(in.readFloat(), 1.5f);
    EXPECT_EQ(in.readDouble(), -2.25);
    EXPECT_EQ(in.readString(), "héllo");
    EXPECT_EQ(in.readInt64(), -9000000000LL);
    expectOutOfRange([&] { in.readByte(); });
}

TEST(NetData, ReadsStopAtTheBodyEvenInAReusedPacket) {
    {
        // The inner scope ends with the packet back in the pool, 400 bytes of 0x01 in its buffer,
        // which would read as true if a later read ran past its own body.
        NetDataPtr old = NetData::pop(1);
        for (int i = 0; i < 100; ++i) old->writeInt(0x01010101);
    }
    NetDataPtr packet = NetData::pop(5001);
    // A verify reply cut after its result byte: the old bytes behind it must not read as "verified".
    packet->writeByte(1);
    EXPECT_EQ(packet->readByte(), 1);
    expectOutOfRange([&] { packet->readByte(); });
    expectOutOfRange([&] { packet->readInt(); });
    expectOutOfRange([&] { packet->setReadOffset(2); });
    uint8_t sink[4];
    expectOutOfRange([&] { packet->readBytes(sink, 0, 4); });
}

TEST(NetData, StringsAndNumbersRejectMalformedInput) {
    NetData packet;
    // The length before a string is a signed 16-bit number, so this one declares -1 bytes.
    packet.writeShort(-1);
    EXPECT_THROW(packet.readString(), std::overflow_error);
    NetData notNumber;
    // A 64-bit integer travels as a decimal string, so text with a stray letter reaches the number
    // parser and is refused there.
    notNumber.writeString("12x");
    EXPECT_THROW(notNumber.readInt64(), std::invalid_argument);
    NetData shortString;
    shortString.writeShort(5);
    shortString.writeByte('a');
    expectOutOfRange([&] { shortString.readString(); });
    NetData tooLong;
    // 40000 is over 32767, the most a signed 16-bit length can hold. The check comes before any
    // write, so the body stays empty.
    expectOutOfRange([&] { tooLong.writeString(std::string(40000, 'x')); });
    EXPECT_EQ(tooLong.getDataSize(), 0);
}

TEST(NetData, GrowthLimitFollowsTheFrameKind) {
    NetData request;
    request.setPackType(PACK_TYPE__PROC);
    // With the 18-byte header this makes 6144 bytes, the largest request frame; one more byte is
    // refused and the size stays as it was.
    Bytes body(6126, 1);
    request.writeBytes(body.data(), 0, 6126);
    expectOutOfRange([&] { request.writeByte(1); });
    EXPECT_EQ(request.getDataSize(), 6126);

    // No pack type is set, and the limit is then far higher than for a request; the dispatch
    // packet below goes beyond even that.
    NetData unsent;
    Bytes large(100000, 2);
    unsent.writeBytes(large.data(), 0, static_cast<int>(large.size()));
    EXPECT_EQ(unsent.getDataSize(), 100000);
    expectOutOfRange([&] { unsent.setWriteSize(2095087); });

    NetData push;
    push.setPackType(PACK_TYPE__DISPATCH);
    push.setWriteSize(3000000);
    EXPECT_GE(push.getValidSize(), 3000000);
}

TEST(NetData, PooledPacketsKeepTheirGrownCapacityAndStartClean) {
    // Far above the orders the packets of this process are given, which the cases before have counted up.
    constexpr int32_t kStaleOrder = 1 << 30;
    int capacity = 0;
    {
        NetDataPtr packet = NetData::pop(1);
        Bytes large(10000, 3);
        packet->writeBytes(large.data(), 0, 10000);
        packet->setClientOder(kStaleOrder);
        capacity = packet->getValidSize();
    }
    NetDataPtr again = NetData::pop(2);
    EXPECT_EQ(again->getValidSize(), capacity);
    EXPECT_EQ(again->getDataSize(), 0);
    EXPECT_EQ(again->getProc(), 2);
    EXPECT_NE(again->getClientOder(), kStaleOrder);
    const int order = again->getClientOder();
    again->makeHead();
    // Building the header twice must not draw a new order.
    again->makeHead();
    EXPECT_EQ(again->getClientOder(), order);
}

}  // namespace
