#include "Game/Chat/ChatText.h"

#include <algorithm>

#include "engine/util/Utf8.h"

namespace ChatText {

bool isWhiteSpace(char32_t c) {
    switch (c) {
        case 0x09:
        case 0x0A:
        case 0x0B:
        case 0x0C:
        case 0x0D:
        case 0x20:
        case 0x85:
        case 0xA0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

std::string trim(std::string_view text) {
    // One pass over the characters in place: the bytes from the first one that is not white space to the end of
    // the last such one are kept, copied as they stand unless a byte is broken (then read again, each bad byte
    // a U+FFFD). A line of chat no longer costs a copy of every character at four bytes each, and another back.
    std::size_t first = text.size(), end = 0;
    bool broken = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const char32_t c = engine::decodeUtf8(text, at);
        broken = broken || (c == engine::kReplacementChar && at - start == 1);
        if (isWhiteSpace(c)) continue;
        first = std::min(first, start);
        end = at;
    }
    if (first >= end) return {};
    const std::string_view kept = text.substr(first, end - first);
    if (!broken) return std::string(kept);
    std::string out;
    for (std::size_t at = 0; at < kept.size();) engine::appendUtf8(out, engine::decodeUtf8(kept, at));
    return out;
}

std::size_t units(std::string_view text) { return engine::utf16Length(text); }

}  // namespace ChatText
