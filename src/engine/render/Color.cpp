/*
 * Turns colour text into a Color. A leading '#' leads straight to the hex reader; other text is
 * looked up among the names first and read as bare hex only when none matches. Text that fits
 * neither form gives nullopt.
 */
#include "engine/render/Color.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes the digits without '#'. The even length checked here keeps hex[i + 1] in range.
std::optional<Color> parseHex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour: "FF8000" fills 255, 128, 0 and
    // leaves the last byte alone.
    std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Color::rgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// Names must be lower case here, since the lookup lowers only the caller's text. "green" is the
// half-bright 0, 128, 0; full green is "lime".
constexpr std::pair<std::string_view, Color> kNamed[] = {
    {"white", Color::rgba8(255, 255, 255)},     {"black", Color::rgba8(0, 0, 0)},
    {"red", Color::rgba8(255, 0, 0)},           {"green", Color::rgba8(0, 128, 0)},
    {"lime", Color::rgba8(0, 255, 0)},          {"blue", Color::rgba8(0, 0, 255)},
    {"yellow", Color::rgba8(255, 255, 0)},      {"cyan", Color::rgba8(0, 255, 255)},
    {"aqua", Color::rgba8(0, 255, 255)},        {"magenta", Color::rgba8(255, 0, 255)},
    {"grey", Color::rgba8(128, 128, 128)},      {"gray", Color::rgba8(128, 128, 128)},
    {"orange", Color::rgba8(255, 165, 0)},      {"purple", Color::rgba8(128, 0, 128)},
    {"brown", Color::rgba8(165, 42, 42)},       {"silver", Color::rgba8(192, 192, 192)},
    {"navy", Color::rgba8(0, 0, 128)},          {"teal", Color::rgba8(0, 128, 128)},
    {"olive", Color::rgba8(128, 128, 0)},       {"maroon", Color::rgba8(128, 0, 0)},
    {"lightblue", Color::rgba8(173, 216, 230)}, {"darkblue", Color::rgba8(0, 0, 160)},
    {"fuchsia", Color::rgba8(255, 0, 255)},     {"clear", Color::rgba8(0, 0, 0, 0)},
};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Only a is lowered, so b must be lower case already. The cast matters because std::tolower is
    // undefined for negative char values.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

}  // namespace

std::optional<Color> Color::parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() == '#') return parseHex(text.substr(1));
    for (auto& [name, color] : kNamed)
        if (equalsIgnoringCase(text, name)) return color;
    return parseHex(text);
}

}  // namespace engine
