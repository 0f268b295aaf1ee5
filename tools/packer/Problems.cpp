/*
 * Formats reported mistakes as file, line and message, and supplies file contents and line
 * numbers.
 */
#include "Problems.h"

#include <fstream>
#include <sstream>

namespace pack {

void Problems::add(const std::filesystem::path& file, int line, const std::string& message) {
    std::string where = file.string();
    if (line > 0) where += ":" + std::to_string(line);
    lines_.push_back(where + ": " + message);
}

// A newline belongs to the line it ends: in "a\nb" offset 1 gives 1, offset 2 gives 2.
int lineAt(const std::string& text, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i)
        if (text[i] == '\n') ++line;
    return line;
}

std::string readFile(const std::filesystem::path& file, bool& ok) {
    std::ifstream in(file, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream out;
    if (ok) out << in.rdbuf();
    return out.str();
}

}  // namespace pack
