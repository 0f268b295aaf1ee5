/*
 * Steps between UTF-8, code points and UTF-16 one character at a time, keeping no state; both
 * decoders read s[i] unchecked, so i must be below the size, and return a length of at least 1, so
 * a loop that adds it ends.
 */
#include "engine/text/Utf.h"

namespace engine::utf {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
}

std::pair<char32_t, std::size_t> decode8(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return {b0, 1};
    std::size_t len = b0 >= 0xF0 && b0 < 0xF8 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 && b0 < 0xE0 ? 2 : 0;
    if (len == 0 || i + len > s.size()) return {kReplacement, 1};
    char32_t cp = b0 & (0xFF >> (len + 1));
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return {kReplacement, 1};
        cp = (cp << 6) | (b & 0x3F);
    }
    // Two-byte forms need no check here: lead bytes C0 and C1, which could only start overlong
    // ones, already got length 0.
    const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {kReplacement, len};
    return {cp, len};
}

void append16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
        return;
    }
    // U+1F600 leaves 0xF600: the high ten bits, 0x3D, give D83D and the low ten, 0x200, give DE00.
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
}

std::pair<char32_t, std::size_t> decode16(std::u16string_view s, std::size_t i) {
    const char16_t u = s[i];
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000)
        return {0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (s[i + 1] - 0xDC00), 2};
    // A surrogate without its partner comes back as its own value, not U+FFFD.
    return {u, 1};
}

}  // namespace engine::utf
