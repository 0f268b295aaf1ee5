/*
 * Cuts text in one walk over it; splitText copies the views that splitViews finds, so its pieces
 * do not depend on the source text.
 */
#include "framework/core/TextSplit.h"

namespace Tavrel {

std::vector<std::string_view> splitViews(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        // After a separator at the very end, start equals the size, which substr accepts: "a|"
        // gives "a" and "".
        start = end + 1;
    }
}

std::vector<std::string> splitText(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::string_view piece : splitViews(text, separator)) pieces.emplace_back(piece);
    return pieces;
}

}  // namespace Tavrel
