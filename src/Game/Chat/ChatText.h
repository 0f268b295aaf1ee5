#pragma once
// What the chat page checks in a typed text: lengths count UTF-16 units, and trimming takes Unicode white
// space off both ends.

#include <cstddef>
#include <string>
#include <string_view>

namespace ChatText {

bool isWhiteSpace(char32_t c);
std::string trim(std::string_view text);
std::size_t units(std::string_view text);

}  // namespace ChatText
