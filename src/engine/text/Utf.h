#pragma once
// UTF-8 and UTF-16 steps used by the text code.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::utf {

// The code point at i and the number of bytes it takes; bad bytes read as U+FFFD, one byte each.
std::pair<char32_t, std::size_t> decode8(std::string_view s, std::size_t i);
void append16(std::u16string& out, char32_t cp);
// The code point at i in UTF-16 and the number of units (1 or 2) it takes.
std::pair<char32_t, std::size_t> decode16(std::u16string_view s, std::size_t i);
inline std::size_t units16(char32_t cp) { return cp >= 0x10000 ? 2 : 1; }

}  // namespace engine::utf
