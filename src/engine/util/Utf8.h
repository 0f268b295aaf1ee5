#pragma once
// Text is held as UTF-8, but lengths, cuts and widths that players see are counted in UTF-16 units, as the server
// and the texts' authors count them: a character outside the basic plane (most emoji) counts two.
//
// Every function here reads broken UTF-8 as one U+FFFD per bad byte, and every text it returns is valid UTF-8:
// a cut never ends inside a character, and a surrogate pair is kept whole or dropped whole.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementChar = U'\uFFFD';

// Reads one code point at text[at]; returns it and advances at past it.
char32_t decodeUtf8(std::string_view text, std::size_t& at);
void appendUtf8(std::string& out, char32_t cp);

std::u32string toUtf32(std::string_view text);
std::string fromUtf32(std::u32string_view text);
std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view text);

// Number of UTF-16 units.
std::size_t utf16Length(std::string_view text);

// The longest prefix of at most maxUnits UTF-16 units.
std::string utf16Cut(std::string_view text, std::size_t maxUnits);

// The text with every character outside the basic plane removed.
std::string removeNonBmp(std::string_view text);

// Text made valid: each bad byte becomes U+FFFD.
std::string sanitizeUtf8(std::string_view text);

}  // namespace engine
