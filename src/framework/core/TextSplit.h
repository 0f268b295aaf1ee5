#pragma once
// Cutting a table cell or server text at a one-character separator ("1:1:500|2:7:3"). Every piece between
// two separators is kept, empty ones too, so fields keep their positions: "a||b" gives "a", "", "b", and an
// empty text gives one empty piece. Callers that want no piece for an empty text test for it first.

#include <string>
#include <string_view>
#include <vector>

namespace Tavrel {

std::vector<std::string> splitText(std::string_view text, char separator);

// The same pieces as views into text, which must outlive them.
std::vector<std::string_view> splitViews(std::string_view text, char separator);

}  // namespace Tavrel
