/*
 * Checks number parsing and formatting, calendar conversion and date patterns, enum name tables
 * and the insertion-ordered map. Each test builds its own data; only the EnumNames test leans on
 * something outside itself, the Shade enum and its name table.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/util/Date.h"
#include "engine/util/EnumNames.h"
#include "engine/util/Number.h"
#include "engine/util/OrderedMap.h"

using namespace engine;

TEST(Number, StrictAcceptsOnlyWholeNumbers) {
    EXPECT_EQ(parseStrict<int>("42"), 42);
    EXPECT_EQ(parseStrict<int>(" -7 "), -7);
    EXPECT_EQ(parseStrict<int>("+7"), 7);
    EXPECT_EQ(parseStrict<std::int64_t>("9000000000"), 9000000000LL);
    EXPECT_DOUBLE_EQ(parseStrict<double>("1.5e3"), 1500.0);
    // 2147483648 is one above the largest 32-bit int: overflow throws instead of wrapping or
    // clamping. "1.5" is refused, not cut to 1.
    for (const char* bad : {"", " ", "4 2", "12abc", "0x10", "+-1", "2147483648", "1.5", "--1"}) {
        EXPECT_THROW(parseStrict<int>(bad), NumberFormatError) << bad;
    }
    for (const char* bad : {"nan", "inf", "1.2.3", "."})
        EXPECT_THROW(parseStrict<double>(bad), NumberFormatError) << bad;
    // EXPECT_THROW checks only the type, so the exception is caught by hand to see that it carries
    // the rejected text.
    try {
        parseStrict<int>("x1");
        FAIL();
    } catch (const NumberFormatError& error) {
        EXPECT_EQ(error.text(), "x1");
    }
}

TEST(Number, LenientFallsBack) {
    EXPECT_EQ(parseLenient<int>("12"), 12);
    // Trailing letters give the fallback, not the leading 12.
    EXPECT_EQ(parseLenient<int>("12abc"), 0);
    EXPECT_EQ(parseLenient<int>("", -1), -1);
    EXPECT_FLOAT_EQ(parseLenient<float>(" 0.25 "), 0.25f);
}

TEST(Number, Texts) {
    EXPECT_EQ(numberTextUpTo(12.345f, 1), "12.3");
    EXPECT_EQ(numberTextUpTo(10.0, 1), "10");
    EXPECT_EQ(numberTextUpTo(123.456787, 1), "123.5");
    // Rounds to zero, and the minus sign must go too.
    EXPECT_EQ(numberTextUpTo(-0.04, 1), "0");
    EXPECT_EQ(numberText(0.1), "0.1");
    EXPECT_EQ(groupedDigits(1234567), "1,234,567");
    EXPECT_EQ(groupedDigits(-1000), "-1,000");
    EXPECT_EQ(groupedDigits(999), "999");
    // The positive counterpart does not fit in long long, so negating first would overflow.
    EXPECT_EQ(groupedDigits(LLONG_MIN), "-9,223,372,036,854,775,808");
}

// Weekdays count from Sunday as 0: 1 January 1970, a Thursday, is 4. Offsets are seconds added to
// UTC: -19800 turns 15:04:05 into 09:34:05. Times before 1970 need division that rounds down,
// since -1 belongs to the last day of 1969.
TEST(Date, ConvertsBothWaysAcrossZones) {
    struct Case {
        std::int64_t unix;
        std::int64_t offset;
        CivilTime civil;
        int weekday;
    };
    for (const auto& c : {
             Case{0, 0, {1970, 1, 1, 0, 0, 0}, 4},
             Case{1798470245, 0, {2026, 12, 28, 15, 4, 5}, 1},
             Case{1798470245, -5 * 3600 - 1800, {2026, 12, 28, 9, 34, 5}, 1},
             Case{951782400, 0, {2000, 2, 29, 0, 0, 0}, 2},
             Case{-1, 0, {1969, 12, 31, 23, 59, 59}, 3},
             Case{-2147483648LL, 0, {1901, 12, 13, 20, 45, 52}, 5},
         }) {
        EXPECT_EQ(civilFromUnix(c.unix, c.offset), c.civil) << c.unix;
        EXPECT_EQ(unixFromCivil(c.civil, c.offset), c.unix);
        EXPECT_EQ(dayOfWeek(c.civil), c.weekday) << c.unix;
    }
    // One millisecond before the epoch is 999 of the previous second, not -1.
    EXPECT_EQ(civilFromUnixMillis(-1, 0).millisecond, 999);
    EXPECT_EQ(addDays(CivilTime{2026, 12, 31, 23}, 1), (CivilTime{2027, 1, 1, 23}));
}

// Quotes and the backslash mark literal text, and a lone F stands for a whole preset layout.
TEST(Date, FormatsPatterns) {
    const CivilTime t{2026, 7, 3, 9, 5, 7, 42};
    struct Case {
        const char* pattern;
        const char* expected;
    };
    for (const auto& c :
         {Case{"yyyy-MM-dd HH:mm:ss", "2026-07-03 09:05:07"}, Case{"M-d HH:mm", "7-3 09:05"}, Case{"MM.dd", "07.03"},
          Case{"yyyy/MM/dd", "2026/07/03"}, Case{"ddd HH:mm", "Fri 09:05"}, Case{"dddd d MMMM yy", "Friday 3 July 26"},
          Case{"MMM h tt", "Jul 9 AM"}, Case{"'dd' \\y fff", "dd y 042"}, Case{"F", "Friday, 3 July 2026 09:05:07"}}) {
        EXPECT_EQ(formatCivil(t, c.pattern), c.expected) << c.pattern;
    }
}

namespace {
// Green and Moss share 2, and 3 to 6 are unused, so shared values and gaps can both be tested.
enum class Shade { Red = 1, Green = 2, Moss = 2, Blue = 7 };
}
// Must stand before the first use of the table for Shade, or the primary template would be
// instantiated instead.
template <>
struct engine::EnumNames<Shade> {
    static constexpr EnumName<Shade> table[] = {
        {Shade::Red, "Red"}, {Shade::Green, "Green", "leaf green"}, {Shade::Moss, "Moss"}, {Shade::Blue, "Blue"}};
};

TEST(EnumNames, NamesKeysAndDescriptions) {
    EXPECT_EQ(enumName(Shade::Blue), "Blue");
    EXPECT_EQ(enumName(Shade::Moss), "Green");  // the first name of a shared value
    EXPECT_EQ(enumKey(static_cast<Shade>(5)), "5");
    EXPECT_EQ(enumDescription(Shade::Green), "leaf green");
    EXPECT_EQ(enumDescription(Shade::Red), "Red");
    EXPECT_EQ(enumFromName<Shade>("Moss"), Shade::Green);
    EXPECT_FALSE(enumFromName<Shade>("red").has_value());
    // Rows are counted, not distinct values, so Green and Moss make two.
    EXPECT_EQ(enumCount<Shade>(), 4u);
}

TEST(OrderedMap, KeepsInsertionOrderAndStableValues) {
    OrderedMap<std::string, int> map;
    map.set("b", 1);
    map.set("a", 2);
    int* first = map.find("b");
    // Many inserts, so that storage which moves its values while growing would leave first
    // pointing elsewhere.
    for (int i = 0; i < 1000; ++i) map.set("k" + std::to_string(i), i);
    EXPECT_EQ(first, map.find("b"));
    map.set("b", 5);  // an update keeps its place
    EXPECT_FALSE(map.insert("a", 9).second);
    EXPECT_TRUE(map.erase("k0"));
    EXPECT_FALSE(map.erase("k0"));
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    // b, a and k0 to k999 make 1002 keys; erasing k0 leaves 1001.
    ASSERT_EQ(keys.size(), 1001u);
    EXPECT_EQ(keys[0], "b");
    EXPECT_EQ(keys[1], "a");
    EXPECT_EQ(keys[2], "k1");
    EXPECT_EQ(map.at("b"), 5);
    // Still 2: the refused insert did not write its 9.
    EXPECT_EQ(map.at("a"), 2);
    EXPECT_THROW(map.at("zz"), std::out_of_range);
}
