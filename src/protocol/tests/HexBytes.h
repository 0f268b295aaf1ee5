#pragma once
// Messages written byte by byte in tests: "08 01 10 2A" is the bytes 0x08 0x01 0x10 0x2A.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace hexbytes {

inline std::string hex(const std::string& text) {
    std::istringstream in(text);
    std::string out, byte;
    while (in >> byte) out += static_cast<char>(std::strtoul(byte.c_str(), nullptr, 16));
    return out;
}

// The message those bytes decode to; a decoding failure fails the test.
template <typename M>
M decode(const std::string& hexText) {
    M message;
    EXPECT_TRUE(message.ParseFromString(hex(hexText)));
    return message;
}

}  // namespace hexbytes
