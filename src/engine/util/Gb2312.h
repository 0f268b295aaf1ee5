#pragma once
// The length of a text in the GB2312 encoding, which some servers and name rules count in: one byte for ASCII,
// two for every character that GB2312 has, and one for any other character (an encoder writes "?" for it).

#include <cstddef>
#include <string_view>

namespace engine {

std::size_t gb2312ByteCount(std::string_view utf8);

// Whether GB2312 has the character.
bool inGb2312(char32_t cp);

}  // namespace engine
