/*
 * Reads a dotted version text into four numbers and compares versions by those numbers, not by the
 * text.
 */
#include "update/Version.h"

#include <array>
#include <charconv>

namespace Tavrel {

Version::Version(const std::string& text) : _ver_str(text) {
    std::array<int32_t*, 4> parts{&_v1, &_v2, &_v3, &_v4};
    size_t start = 0;
    for (auto* part : parts) {
        if (start > text.size()) break;
        auto dot = text.find('.', start);
        auto end = dot == std::string::npos ? text.size() : dot;
        // A part that is no decimal number reads as 0.
        std::from_chars(text.data() + start, text.data() + end, *part);
        // Parts the text lacks are left untouched, so "1.2" sets the first two only; a fifth part
        // is ignored.
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
}

int Version::compare(const Version& other) const {
    std::array<int32_t, 4> a{_v1, _v2, _v3, _v4};
    std::array<int32_t, 4> b{other._v1, other._v2, other._v3, other._v4};
    // The first differing part decides: 1.10 against 1.9 ties on 1, then 10 beats 9 and the result
    // is 1.
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

}  // namespace Tavrel
