/*
 * Checks EnginePing's address text and the time it reports. A ping test creates a named ping,
 * gives Init a host and a bound Region member, starts it, then pumps frames until the callback has
 * stored a time.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "PushTestKit.h"
#include "framework/net/EnginePing.h"
#include "framework/net/LogService.h"

using Tavrel::EnginePing;

namespace {

struct Region : engine::Object {
    std::vector<int> times;
    void onPing(EnginePing& ping) { times.push_back(ping.time()); }
};

TEST(EnginePing, AddressesAreWrittenOutInFull) {
    EXPECT_EQ(EnginePing::ResolveHostNameToIP({}), "");
    EXPECT_EQ(EnginePing::ResolveHostNameToIP({{"10.0.0.1", false}, {"::1", true}}), "10.0.0.1");
    // The :: stands for five zero groups here, and every group is padded to four digits.
    EXPECT_EQ(EnginePing::ResolveHostNameToIP({{"2001:db8::1", true}}), "2001:0db8:0000:0000:0000:0000:0000:0001");
}

TEST(EnginePing, AnUnknownHostReportsMinusOneAndTheObjectGoes) {
    pushkit::useSteppedClock();
    Region region;
    EnginePing* ping = EnginePing::CreatePing("ping");
    // The .invalid ending is reserved and never resolves, so the callback gets -1 rather than a
    // time.
    ping->Init("https://no-such-region.invalid/path", {&region, &Region::onPing}, 2);
    ping->StartPing();
    ASSERT_TRUE(pushkit::pumpUntil([&] { return !region.times.empty(); }));
    EXPECT_EQ(region.times, std::vector<int>{-1});
    engine::World::instance().frame();
    EXPECT_EQ(engine::World::instance().find("ping"), nullptr);
}

TEST(EnginePing, LoopbackAnswersOrTheDeviceCannotPing) {
    pushkit::useSteppedClock();
    Region region;
    EnginePing* ping = EnginePing::CreatePing("ping");
    ping->Init("127.0.0.1", {&region, &Region::onPing}, 2);
    ping->StartPing();
    ASSERT_TRUE(pushkit::pumpUntil([&] { return !region.times.empty(); }));
    std::cout << "loopback ping: " << region.times[0] << " ms\n";
    // -1 passes as well: a device that cannot ping reports it in place of a time.
    EXPECT_GE(region.times[0], -1);
    EXPECT_LT(region.times[0], 2000);
}

}  // namespace
