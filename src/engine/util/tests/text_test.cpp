#include <gtest/gtest.h>

#include "engine/util/Format.h"
#include "engine/util/Gb2312.h"
#include "engine/util/Utf8.h"

using namespace engine;

namespace {
const std::string kEmoji = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units
const std::string kHan = "\xE4\xB8\xAD";        // U+4E2D
}  // namespace

TEST(Utf8, LengthCountsUtf16Units) {
    EXPECT_EQ(utf16Length(""), 0u);
    EXPECT_EQ(utf16Length("abc"), 3u);
    EXPECT_EQ(utf16Length(kHan + "a"), 2u);
    EXPECT_EQ(utf16Length("a" + kEmoji), 3u);
    EXPECT_EQ(utf16Length("a\xFF"
                          "b"),
              3u);  // a bad byte is one replacement character
}

TEST(Utf8, CutNeverBreaksACharacter) {
    const std::string text = "a" + kEmoji + kHan;
    struct Case {
        std::size_t units;
        std::string expected;
    };
    for (const auto& c :
         {Case{0, ""}, Case{1, "a"}, Case{2, "a"}, Case{3, "a" + kEmoji}, Case{4, text}, Case{99, text}}) {
        EXPECT_EQ(utf16Cut(text, c.units), c.expected) << c.units;
    }
    // A text cut in the middle of a character by someone else comes out valid.
    const std::string broken = "ab" + kHan.substr(0, 2);
    EXPECT_EQ(utf16Cut(broken, 10), "ab\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(sanitizeUtf8(broken), utf16Cut(broken, 10));
}

TEST(Utf8, RoundTripsAndRefusesBadForms) {
    const std::string text = "x" + kHan + kEmoji;
    EXPECT_EQ(fromUtf16(toUtf16(text)), text);
    EXPECT_EQ(fromUtf32(toUtf32(text)), text);
    EXPECT_EQ(toUtf16(kEmoji).size(), 2u);
    EXPECT_EQ(removeNonBmp(text), "x" + kHan);
    // Overlong and surrogate encodings are not characters.
    EXPECT_EQ(toUtf32("\xC0\xAF"), std::u32string(2, kReplacementChar));
    EXPECT_EQ(toUtf32("\xED\xA0\x80"), std::u32string(3, kReplacementChar));
    EXPECT_EQ(fromUtf16(u"\xD800z"), "\xEF\xBF\xBDz");
}

TEST(Format, FillsNumberedPlaces) {
    EXPECT_EQ(format("{1} of {0}, {1}!", 3, "two"), "two of 3, two!");
    EXPECT_EQ(format("Lv.{0}", 31), "Lv.31");
    EXPECT_EQ(format("{0}%", 0.5f), "0.5%");
    EXPECT_EQ(format("{{0}} {0}", 'x'), "{0} x");
    // Mistakes stay visible instead of failing.
    EXPECT_EQ(format("{0} {1} {x} {", 1), "1 {1} {x} {");
}

TEST(Gb2312, CountsTwoBytesForItsCharacters) {
    EXPECT_EQ(gb2312ByteCount("ab1"), 3u);
    EXPECT_EQ(gb2312ByteCount(kHan), 2u);
    EXPECT_EQ(gb2312ByteCount(kHan + "a" + kHan), 5u);
    EXPECT_EQ(gb2312ByteCount(kEmoji), 1u);  // not in the set: written as one "?"
    EXPECT_TRUE(inGb2312(U'\u4E2D'));
}
