/*
 * Checks the codec helpers against fixed byte values and against damaged input. Base64 runs in
 * both directions from one table, gzip is compressed and then unpacked again, and MD5 is compared
 * with known digests. Each gzipDecompress call passes the largest output it accepts, so the tests
 * can tell corrupt data, which throws std::runtime_error, from output past that bound, which
 * throws TooLarge.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/util/Codec.h"

namespace {

using namespace engine::codec;

TEST(Codec, Base64KnownValues) {
    struct Case {
        std::string bytes, text;
    };
    for (const Case& c : {Case{"", ""},
                          {"f", "Zg=="},
                          {"fo", "Zm8="},
                          {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="},
                          {std::string("\xFB\xFF", 2), "+/8="}}) {
        EXPECT_EQ(base64Encode(c.bytes), c.text);
        EXPECT_EQ(base64Decode(c.text), c.bytes);
    }
    for (const char* bad : {"Zg=", "Z===", "Zm9v\n", "Zm=v", "Zm9*", "=Zm9"})
        EXPECT_THROW(base64Decode(bad), std::runtime_error) << bad;
}

TEST(Codec, GzipMemberAndDigest) {
    std::string packed = gzipCompress("abc");
    ASSERT_GE(packed.size(), 18u);
    EXPECT_EQ(uint8_t(packed[0]), 0x1F);
    EXPECT_EQ(uint8_t(packed[1]), 0x8B);
    EXPECT_EQ(uint8_t(packed[2]), 8);
    EXPECT_EQ(gzipDecompress(packed, 3), "abc");
    // A member ends with a four-byte CRC and a four-byte length, so size() - 5 is the last CRC
    // byte and the compressed data stays intact.
    packed[packed.size() - 5] ^= 0x55;  // break the CRC
    EXPECT_THROW(gzipDecompress(packed, 3), std::runtime_error);
    EXPECT_THROW(gzipDecompress("", 3), std::runtime_error);
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Codec, GzipStopsAtItsBound) {
    // A member of a few kilobytes that inflates a thousand times over stops at the bound, not at its end.
    const std::string bomb = gzipCompress(std::string(4u << 20, 'A'));
    EXPECT_LT(bomb.size(), 8u << 10);
    EXPECT_EQ(gzipDecompress(bomb, 4u << 20).size(), 4u << 20);
    EXPECT_THROW(gzipDecompress(bomb, (4u << 20) - 1), TooLarge);
    EXPECT_THROW(gzipDecompress(bomb, 0), TooLarge);
    EXPECT_EQ(gzipDecompress(gzipCompress(""), 0), "");
}

}  // namespace
