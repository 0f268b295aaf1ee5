/*
 * Copies the pattern in one pass, replacing numbered places with arguments. Inserted text is not
 * scanned again, so braces inside an argument stay as they are.
 */
#include "engine/util/Format.h"

namespace engine {

std::string formatPlaces(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        const std::size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos) {
            out += pattern.substr(i);
            break;
        }
        const auto index = tryParseNumber<unsigned>(pattern.substr(i + 1, close - i - 1));
        // The number parser also takes leading blanks and a plus sign; requiring a digit right
        // after the brace leaves "{ 0}" and "{+0}" as written.
        const bool plain = close > i + 1 && pattern[i + 1] >= '0' && pattern[i + 1] <= '9';
        if (index && plain && *index < args.size()) {
            out += args[*index];
        } else {
            out += pattern.substr(i, close - i + 1);
        }
        // Stops on the closing brace; the loop's increment steps past it.
        i = close;
    }
    return out;
}

}  // namespace engine
