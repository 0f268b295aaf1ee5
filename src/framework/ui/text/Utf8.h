#pragma once
// UTF-8 walking for the text widgets: characters as byte slices, UTF-16 lengths and cuts, and repair of broken
// sequences. Lengths that the player or the server sees (name limits, link offsets, typing) count UTF-16 units.

#include <string>
#include <string_view>
#include <vector>

namespace Tavrel::utf8 {

// Length in bytes of the sequence that starts with this byte (1 for a stray byte).
std::size_t sequenceLength(unsigned char lead);
// The characters of the text, as slices of it. Broken sequences give one slice per byte.
std::vector<std::string_view> chars(std::string_view text);
std::string firstChar(std::string_view text);
// Code point of a character slice; U+FFFD when broken.
char32_t decode(std::string_view ch);
std::string encode(char32_t cp);
// Number of UTF-16 units of the text.
std::size_t utf16Length(std::string_view text);
// The first n UTF-16 units (a character is never split).
std::string utf16Cut(std::string_view text, std::size_t n);
std::string sanitize(std::string_view text);

}  // namespace Tavrel::utf8
