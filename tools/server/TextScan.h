#pragma once
// Walks text-format text the way its parser sees the structure: quoted texts (with backslash escapes) and,
// if asked, "#" comments to the end of the line are stepped over. Used to match braces in reply and journey texts.

#include <string_view>

namespace standin {

// Calls visit(index, character) for every character outside quotes (and comments) from `from` on, until visit
// returns false; returns that index, or std::string_view::npos when the text ended first.
template <class Visit>
size_t scanStructure(std::string_view text, size_t from, bool comments, Visit&& visit) {
    char quote = 0;
    for (size_t i = from; i < text.size(); ++i) {
        char c = text[i];
        if (quote) {
            if (c == '\\')
                ++i;
            else if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (comments && c == '#') {
            i = text.find('\n', i);
            if (i == std::string_view::npos) break;
        } else if (!visit(i, c)) {
            return i;
        }
    }
    return std::string_view::npos;
}

}  // namespace standin
