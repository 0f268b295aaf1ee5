/*
 * Feeds FrameCutter a byte stream in pieces and checks the packets its callback receives. One test
 * moves two cut points through a stream of two frames; the other writes impossible and largest
 * body sizes into a header to see which the cutter accepts.
 */
#include <gtest/gtest.h>

#include "PushTestKit.h"
#include "framework/net/FrameCutter.h"

using namespace Tavrel;
using pushkit::Bytes;

namespace {

TEST(FrameCutter, TwoFramesComeOutWholeAtEverySplitOfTheStream) {
    Bytes stream = pushkit::frame(3, 100022, 0, pushkit::stringBody("payload"));
    const Bytes empty = pushkit::frame(3, 100023, 0, {});
    stream.insert(stream.end(), empty.begin(), empty.end());
    for (size_t first = 0; first <= stream.size(); ++first) {
        // The second cut moves five bytes at a time, which keeps the number of pairs down; the
        // first visits every position, both ends included, so empty pieces are fed as well.
        for (size_t second = first; second <= stream.size(); second += 5) {
            std::vector<std::pair<int32_t, int>> frames;
            FrameCutter cutter([&](NetDataPtr packet) {
                packet->parseHead();
                frames.emplace_back(packet->getProc(), packet->getDataSize());
            });
            ASSERT_TRUE(cutter.feed(stream.data(), first));
            ASSERT_TRUE(cutter.feed(stream.data() + first, second - first));
            ASSERT_TRUE(cutter.feed(stream.data() + second, stream.size() - second));
            ASSERT_EQ(frames, (std::vector<std::pair<int32_t, int>>{{100022, 9}, {100023, 0}}))
                << first << "/" << second;
            EXPECT_FALSE(cutter.midFrame());
        }
    }
}

TEST(FrameCutter, AHeaderDeclaringAnImpossibleBodyBreaksTheStream) {
    for (int64_t size : {int64_t{-1}, int64_t{INT32_MIN}, int64_t{FrameCutter::kMaxBody} + 1}) {
        Bytes header = pushkit::frame(3, 1, 0, {});
        // Bytes 14 to 17 of the header hold the body size, low byte first, so -1 is written as
        // four 0xff bytes.
        for (int i = 0; i < 4; ++i) header[14 + i] = static_cast<uint8_t>(static_cast<uint64_t>(size) >> (8 * i));
        int frames = 0;
        FrameCutter cutter([&](NetDataPtr) { ++frames; });
        EXPECT_FALSE(cutter.feed(header.data(), header.size())) << size;
        EXPECT_FALSE(cutter.feed(header.data(), 1)) << "takes nothing more";
        EXPECT_EQ(frames, 0);
    }
    Bytes largest = pushkit::frame(3, 1, 0, {});
    for (int i = 0; i < 4; ++i) largest[14 + i] = static_cast<uint8_t>(FrameCutter::kMaxBody >> (8 * i));
    FrameCutter cutter([](NetDataPtr) {});
    EXPECT_TRUE(cutter.feed(largest.data(), largest.size()));
    // The header is complete but none of its declared body has come, so the frame stays open.
    EXPECT_TRUE(cutter.midFrame());
}

}  // namespace
