/*
 * Reads a list file line by line into ListLines, leaving the split at the bars to listLineFields
 * and keeping, when a player is given, that player's lines and everyone's.
 */
#include "ListLines.h"

#include <fstream>
#include <stdexcept>

#include "Gallery.h"

namespace drive {

std::vector<ListLine> readListLines(const std::filesystem::path& file, std::string_view middle,
                                    const std::optional<std::string>& who) {
    std::vector<ListLine> out;
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    const auto trim = [](std::string_view text) {
        const size_t begin = text.find_first_not_of(" \t\r");
        if (begin == std::string_view::npos) return std::string();
        return std::string(text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1));
    };
    std::string line, section;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string text = trim(line);
        if (text.empty() || text.starts_with('#')) continue;
        // Without `who` such a line is not special: it has no bars, so it fails below as
        // malformed.
        if (who && text.starts_with('[') && text.ends_with(']')) {
            section = text.substr(1, text.size() - 2);
            continue;
        }
        // This comes before the split, so a malformed line in another player's section is passed
        // over without an error.
        if (who && !section.empty() && section != *who) continue;
        const auto fields = listLineFields(text);
        if (!fields)
            throw std::runtime_error(file.filename().string() + ":" + std::to_string(number) + ": not \"Screen | " +
                                     std::string(middle) + " | reason\"");
        // The number counts blank and comment lines too, so it matches the file.
        out.push_back({(*fields)[0], (*fields)[1], (*fields)[2], number});
    }
    return out;
}

}  // namespace drive
