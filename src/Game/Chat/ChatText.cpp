#include "Game/Chat/ChatText.h"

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
    std::u32string chars = engine::toUtf32(text);
    size_t first = 0, last = chars.size();
    while (first < last && isWhiteSpace(chars[first])) ++first;
    while (last > first && isWhiteSpace(chars[last - 1])) --last;
    return engine::fromUtf32(std::u32string_view(chars).substr(first, last - first));
}

std::size_t units(std::string_view text) { return engine::utf16Length(text); }

}  // namespace ChatText
