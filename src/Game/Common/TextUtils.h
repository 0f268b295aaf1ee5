#pragma once
// Text helpers shared by screens: widths and cuts over UTF-16 units.

#include <cstddef>
#include <string>
#include <string_view>

namespace Utils {

// Takes UTF-16 units from the start while the running width is below `width`, ASCII letters and digits
// counting 1 and every other unit 2; the unit that reaches the width is still taken. A cut never ends inside
// a surrogate pair: a trailing half character is dropped.
std::string GetSubStringByByteLength(std::string_view text, int width);

}  // namespace Utils
