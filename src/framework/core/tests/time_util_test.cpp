#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "framework/core/Global.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"

using namespace Tavrel;
using engine::Clock;

namespace {

// 2026-12-28 15:04:05 UTC, a Monday.
constexpr double kWallStart = 1798470245;
constexpr double kStep = 0.5;

struct Events : engine::Object {
    int dayChanges = 0;
    int syncs = 0;
    void onDay(const engine::Any&) { ++dayChanges; }
    void onSync(const engine::Any&) { ++syncs; }
};

class TimeUtilTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Clock::instance().useSteps(kStep, kWallStart);
        Clock::instance().setZoneOffset(3600);  // summer time of a zone whose standard offset is 0
        engine::device().daylightSavingSeconds = 3600;
        Global::Instance();
        Observer::getInstance().attach(ObserverCode::DAY_CHANGE, {&events, &Events::onDay}, false);
        Observer::getInstance().attach(ObserverCode::SERVER_TIME_UPDATE, {&events, &Events::onSync}, false);
    }
    void seconds(double s) {
        for (int i = 0; i < int(s / kStep + 0.5); ++i) engine::World::instance().frame();
    }
    Events events;
};

}  // namespace

TEST_F(TimeUtilTest, BeforeTheFirstReplyFollowsTheDeviceStandardTime) {
    EXPECT_FALSE(TimeUtil::synchronised());
    EXPECT_EQ(TimeUtil::now(), std::int32_t(kWallStart) + 3600);
    EXPECT_EQ(TimeUtil::baseUtcOffset(), 0);
    EXPECT_EQ(TimeUtil::GetStrHHmm(std::int32_t(kWallStart)), "15:04");
}

TEST_F(TimeUtilTest, ReplyAnchorsTheClockOnDeviceUtcTime) {
    constexpr std::int32_t kServer = 1'900'000'000;
    TimeUtil::onServerTime({kServer, -5, -30, 0});
    EXPECT_EQ(events.syncs, 1);
    EXPECT_EQ(TimeUtil::baseUtcOffset(), -(5 * 3600 + 30 * 60));
    Clock::instance().skip(20);
    EXPECT_EQ(TimeUtil::now(), kServer + 20);
    // The device leaves summer time and moves zone: the server clock does not move.
    engine::device().daylightSavingSeconds = 0;
    Clock::instance().setZoneOffset(-7 * 3600);
    EXPECT_EQ(TimeUtil::now(), kServer + 20);
    // A later reply re-anchors it.
    TimeUtil::onServerTime({kServer + 1000, 0, 0, 0});
    EXPECT_EQ(TimeUtil::now(), kServer + 1000);
    EXPECT_EQ(events.syncs, 2);
}

TEST_F(TimeUtilTest, SyncRepeatsEachSecondAndDayChangeFiresOnce) {
    int sent = 0;
    TimeUtil::setSyncRequest([&] { ++sent; });
    TimeUtil::initialize();
    EXPECT_EQ(sent, 1);
    seconds(3.5);  // scheduler seconds at 1.5, 3.0
    EXPECT_EQ(sent, 3);

    // Reply: 23:59:50 server time in a UTC+8 server zone.
    TimeUtil::onServerTime({0, 8, 0, 0});
    const std::int32_t midnight = TimeUtil::dateTimeParseUnixTimestamp({2027, 1, 2});
    TimeUtil::onServerTime({TimeUtil::dateTimeParseUnixTimestamp({2027, 1, 1, 23, 59, 50}), 8, 0, 0});
    EXPECT_EQ(TimeUtil::getTimeOfTomorrow(), midnight);
    seconds(3);
    EXPECT_EQ(sent, 3) << "no request after a reply";
    seconds(10);  // past midnight: the timer is now set for 5 to 10 seconds
    EXPECT_EQ(events.dayChanges, 0);
    seconds(12);
    EXPECT_EQ(events.dayChanges, 1);

    // Sleeping across two midnights: one day change.
    Clock::instance().skip(2 * 86400);
    seconds(15);
    EXPECT_EQ(events.dayChanges, 2);
    seconds(30);
    EXPECT_EQ(events.dayChanges, 2);
}

TEST_F(TimeUtilTest, CalendarQuestionsInTheServerZone) {
    TimeUtil::onServerTime({TimeUtil::dateTimeParseUnixTimestamp({2026, 12, 28, 10}), 8, 0, 0});
    auto at = [](int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        return TimeUtil::dateTimeParseUnixTimestamp({y, mo, d, h, mi, s});
    };
    EXPECT_EQ(TimeUtil::getTimeOfLastMonday(at(2027, 1, 3, 23, 59)), at(2026, 12, 28));  // a Sunday
    EXPECT_EQ(TimeUtil::getTimeOfLastMonday(at(2026, 12, 28)), at(2026, 12, 28));
    EXPECT_EQ(TimeUtil::getTimeOfNextMonday(at(2026, 12, 30, 12)), at(2027, 1, 4));
    EXPECT_TRUE(TimeUtil::isSameWeek(at(2026, 12, 28), at(2027, 1, 3, 23)));
    EXPECT_TRUE(TimeUtil::isSameDay(at(2026, 12, 28, 0, 0, 1), at(2026, 12, 28, 23, 59)));
    EXPECT_FALSE(TimeUtil::isSameDay(at(2026, 12, 28, 23, 59, 59), at(2026, 12, 29)));
    EXPECT_TRUE(TimeUtil::IsAfterOfToday(at(2026, 12, 27, 23)));
    EXPECT_FALSE(TimeUtil::IsAfterOfToday(at(2026, 12, 28, 1)));
    EXPECT_FALSE(TimeUtil::CheckTimeBefore24Hour(TimeUtil::now() - 86400));
    EXPECT_TRUE(TimeUtil::CheckTimeBefore24Hour(TimeUtil::now() - 86401));
    EXPECT_EQ(TimeUtil::getDay(), 1);
    EXPECT_EQ(TimeUtil::today(), at(2026, 12, 28));
    EXPECT_EQ(TimeUtil::GetStrMMDDHHMM(at(2026, 11, 10, 9, 5)), "11-10 09:05");
    EXPECT_EQ(TimeUtil::GetStrMMDDHHMM(at(2026, 7, 3, 9, 5)), "7-3 09:05");
    EXPECT_EQ(TimeUtil::GetStrYMMDDHHMMSS(at(2026, 7, 3, 9, 5, 7)), "2026-07-03 09:05:07");
    EXPECT_EQ(TimeUtil::GetTimeText(at(2026, 12, 28, 8, 1)), "08:01");
    EXPECT_EQ(TimeUtil::GetTimeText(at(2026, 12, 27, 8, 1)), "Sun 08:01");
    EXPECT_EQ(TimeUtil::formatTime(at(2026, 12, 28, 8, 1), "U"), "Monday, 28 December 2026 00:01:00");
    EXPECT_EQ(TimeUtil::GetStrHHmm(at(2026, 12, 28, 8, 1), "h", "m"), "08h01m");
}

TEST(TimeUtilDurations, Texts) {
    struct Case {
        std::int32_t seconds;
        bool cutHH, cutMM;
        const char* expected;
    };
    for (const auto& c :
         {Case{0, false, false, "00:00:00"}, Case{0, true, true, "00:00:00"}, Case{59, true, false, "00:59"},
          Case{360000, false, false, "100:00:00"}, Case{3700, true, false, "01:40"}, Case{3700, false, true, "01:40"},
          Case{-5, false, false, "00:00:00"}}) {
        EXPECT_EQ(TimeUtil::GetTimeStrHHMMSS(c.seconds, c.cutHH, c.cutMM), c.expected) << c.seconds;
    }
    EXPECT_EQ(TimeUtil::GetTimeStrHHMMSS(65, "h", "m", "s", false, false, "#00FF00"),
              "<color=#00FF00>00</color>h<color=#00FF00>01</color>m<color=#00FF00>05</color>s");
    EXPECT_EQ(TimeUtil::GetTimeStrHHMMSS(0, "h", "m", "s", false, false, ""), "00h00m00s");
    EXPECT_EQ(TimeUtil::GetTimeStrDDHHMMSS(90061, "d", ":", ":", ""), "1d 01:01:01");
    EXPECT_EQ(TimeUtil::GetTimeStrDDHHMMSS(0, "d", ":", ":", ""), "0d00:00:00");
    EXPECT_EQ(TimeUtil::GetTimeStrHMSOfDay(3785), "1:3:5");
    EXPECT_EQ(TimeUtil::GetTimeStrHMSOfDay(86400 + 1800), "0:30:0") << "the hours of the day";
}
