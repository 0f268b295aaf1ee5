// The count pickers' rules: clamped steps and typed counts, and the rising price total.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "Game/Item/widgets/CountSelect.h"

namespace {

using CountSelect::clampCount;
using CountSelect::parseCount;
using CountSelect::risingTotal;

TEST(CountSelect, StepsAndTypedCountsAreClamped) {
    struct Case {
        int now, delta, min, max, expected;
    } cases[] = {
        {95, 10, 1, 100, 100},  // add ten near the top
        {5, -10, 1, 100, 1},    // minus ten near the bottom
        {1, -1, 1, 9999, 1},
        {9999, 1, 1, 9999, 9999},
        {3, 1, 1, 9999, 4},
        {0, 0, 1, 9999, 1},                                   // typed 0
        {std::numeric_limits<int>::max(), 0, 1, 9999, 9999},  // typed far above the default maximum
        {7, 0, 1, 0, 1},                                      // crossed bounds keep the minimum
    };
    for (const auto& c : cases)
        EXPECT_EQ(clampCount(c.now + c.delta, c.min, c.max), c.expected)
            << c.now << "+" << c.delta << " in [" << c.min << "," << c.max << "]";
}

TEST(CountSelect, TypedTextIsReadStrictly) {
    EXPECT_EQ(parseCount("42"), 42);
    EXPECT_EQ(parseCount("-3"), -3);
    EXPECT_EQ(parseCount("123456789012345"), std::numeric_limits<int>::max());
    for (const char* bad : {"", "12a", " 5", "abc", "+"}) EXPECT_FALSE(parseCount(bad)) << bad;
}

TEST(CountSelect, RisingPricesRepeatTheLastOne) {
    const std::vector<std::int32_t> prices{10, 20, 50};
    EXPECT_EQ(risingTotal(prices, 1, 3), 20 + 50 + 50);
    EXPECT_EQ(risingTotal(prices, 5, 2), 100);
    EXPECT_EQ(risingTotal(prices, 0, 2), 30);
    EXPECT_EQ(risingTotal(prices, 0, 0), 0);
    EXPECT_EQ(risingTotal(prices, 0, -4), 0);
    EXPECT_EQ(risingTotal({}, 0, 3), 0);
    const std::vector<std::int32_t> dear{2'000'000'000};
    EXPECT_EQ(risingTotal(dear, 0, 3), 6'000'000'000LL) << "the sum does not wrap";
}

}  // namespace
