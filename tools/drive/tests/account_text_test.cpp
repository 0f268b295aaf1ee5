#include <gtest/gtest.h>

#include "AccountText.h"

namespace drive {
namespace {

TEST(BalanceText, WritesBalancesAsTheTopBarDoes) {
    EXPECT_EQ(balanceText(9999), "9999");
    EXPECT_EQ(balanceText(10000), "10k");
    EXPECT_EQ(balanceText(10240), "10.2k");
    // A half rounds up on the bar: 10.25k is shown as 10.3k.
    EXPECT_EQ(balanceText(10250), "10.3k");
    EXPECT_EQ(balanceText(32500), "32.5k");
    EXPECT_EQ(balanceText(29000), "29k");
    EXPECT_EQ(balanceText(125000000), "125M");
}

TEST(BalanceWatch, ABarMayMoveOnlyToAValueTheAccountHeldSinceItWasLastRead) {
    const std::string bar = "UserInfoTopUITpl(Clone)/Text_diamond";
    {
        // Hidden while a reply moved the account to 1160, then shown after a payment whose pushes were lost.
        BalanceWatch watch;
        EXPECT_FALSE(watch.shown(bar, "580", 580));
        watch.held(bar, 1160);
        watch.held(bar, 1160);
        EXPECT_FALSE(watch.shown(bar, "1160", 9240));
        EXPECT_FALSE(watch.shown(bar, "9240", 9240));
    }
    {
        // A value the account never held fails, and so does one it held only before the bar's last reading.
        BalanceWatch watch;
        EXPECT_FALSE(watch.shown(bar, "580", 580));
        auto never = watch.shown(bar, "1000", 580);
        ASSERT_TRUE(never);
        EXPECT_EQ(*never, bar + " moved from 580 to 1000 with no reply that moves it: the account holds 580");
        BalanceWatch back;
        EXPECT_FALSE(back.shown(bar, "580", 580));
        back.held(bar, 1160);
        EXPECT_FALSE(back.shown(bar, "1160", 1160));
        EXPECT_TRUE(back.shown(bar, "580", 1160));
    }
    {
        // Each bar keeps its own readings.
        BalanceWatch watch;
        EXPECT_FALSE(watch.shown(bar, "580", 580));
        EXPECT_FALSE(watch.shown("other", "580", 580));
        watch.held(bar, 1160);
        EXPECT_FALSE(watch.shown(bar, "1160", 1160));
        EXPECT_TRUE(watch.shown("other", "700", 1160));
    }
}

}  // namespace
}  // namespace drive
