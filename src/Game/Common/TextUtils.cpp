#include "Game/Common/TextUtils.h"

#include "engine/util/Utf8.h"

namespace Utils {

namespace {
bool isAsciiAlnum(char16_t unit) {
    return (unit >= u'0' && unit <= u'9') || (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}
bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
}  // namespace

std::string GetSubStringByByteLength(std::string_view text, int width) {
    std::u16string units = engine::toUtf16(text);
    std::size_t taken = 0;
    int running = 0;
    while (taken < units.size() && running < width) {
        running += isAsciiAlnum(units[taken]) ? 1 : 2;
        ++taken;
    }
    if (taken > 0 && taken < units.size() && isHighSurrogate(units[taken - 1])) --taken;
    return engine::fromUtf16(std::u16string_view(units).substr(0, taken));
}

}  // namespace Utils
