/*
 * Gives asset paths one spelling for lookup and judges whether a path stays inside its folder,
 * with backslashes counted as slashes in both.
 */
#include "engine/assets/AssetPath.h"

#include <algorithm>

namespace engine {

std::string normaliseSlashes(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

std::string foldCase(std::string_view path) {
    std::string out = normaliseSlashes(path);
    // Bytes outside A to Z, UTF-8 sequences included, pass unchanged.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool isContainedRelativePath(std::string_view raw) {
    std::string path = normaliseSlashes(raw);
    if (path.empty() || path.front() == '/') return false;
    if (path.size() >= 2 && path[1] == ':') return false;  // a drive letter
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string_view segment = std::string_view(path).substr(start, end - start);
        // Whole segments are compared: "a/../b" is refused, "a..b" passes.
        if (segment == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace engine
