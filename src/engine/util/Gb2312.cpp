#include "engine/util/Gb2312.h"

#include <iconv.h>

#include <bitset>
#include <cstdint>
#include <memory>

#include "engine/util/Utf8.h"

namespace engine {
namespace {

constexpr std::size_t kBmpSize = 0x10000;

// The character set is read once from the system's converter, so no table of seven thousand characters lives
// in the source. Without a converter every non-ASCII character of the basic plane counts as two bytes.
std::bitset<kBmpSize> loadTable() {
    std::bitset<kBmpSize> table;
    iconv_t converter = iconv_open("GB2312", "UTF-32LE");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        for (std::size_t cp = 0x80; cp < kBmpSize; ++cp) table.set(cp, cp < 0xD800 || cp > 0xDFFF);
        return table;
    }
    for (std::uint32_t cp = 0x80; cp < kBmpSize; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        char in[4] = {static_cast<char>(cp & 0xFF), static_cast<char>((cp >> 8) & 0xFF), 0, 0};
        char out[8];
        char* inPtr = in;
        char* outPtr = out;
        std::size_t inLeft = sizeof in;
        std::size_t outLeft = sizeof out;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1) &&
            sizeof out - outLeft == 2)
            table.set(cp);
    }
    iconv_close(converter);
    return table;
}

const std::bitset<kBmpSize>& table() {
    static const auto loaded = std::make_unique<std::bitset<kBmpSize>>(loadTable());
    return *loaded;
}

}  // namespace

bool inGb2312(char32_t cp) { return cp < 0x80 || (cp < kBmpSize && table().test(cp)); }

std::size_t gb2312ByteCount(std::string_view utf8) {
    std::size_t bytes = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t cp = decodeUtf8(utf8, at);
        bytes += (cp >= 0x80 && inGb2312(cp)) ? 2 : 1;
    }
    return bytes;
}

}  // namespace engine
