// The privilege centre's pass countdown, read with the English texts.

#include <gtest/gtest.h>

#include "Game/GiftPack/ui/PrivilegeCenterUIDialog.h"
#include "framework/ui/tests/UITestKit.h"

TEST(PrivilegeCountdown, HoursBelowADayEitherWayElseWholeDays) {
    uitest::setUp();
    struct Case {
        int64_t remaining;
        const char* text;
    } cases[] = {
        {23 * 3600, "Ends in 23h"},      // less than a day: hours
        {30 * 3600, "Ends in 1d"},       // a day and more: whole days, rounded down
        {-2 * 3600, "Ends in -2h"},      // ended two hours ago
        {-86400 - 3600, "Ends in -1d"},  // over a day ago: days again
        {59, "Ends in 0h"},
    };
    for (const Case& c : cases) EXPECT_EQ(privilegeCountdownText(c.remaining), c.text) << c.remaining;
}
