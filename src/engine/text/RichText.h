#pragma once
// Rich-text markup: parsing into visible UTF-16 text with a style per unit, and the typewriter cut that keeps
// the markup of the first N visible units.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace engine::richtext {

struct Style {
    bool bold = false;
    bool italic = false;
    std::optional<float> size;
    std::optional<Color> color;
    bool operator==(const Style&) const = default;
};

struct Parsed {
    std::u16string text;        // visible text, markup removed
    std::vector<Style> styles;  // one per unit of text
};

// With markup off the whole input is visible, unstyled. Cut or unknown tags are visible text.
Parsed parse(std::string_view utf8, bool markup = true);

// The input up to its first `visible` visible UTF-16 units, with the markup around them kept and every open
// tag closed, so a typewriter can show a growing prefix of rich text.
std::string cut(std::string_view utf8, int visible);
// Visible UTF-16 units of the input.
int visibleLength(std::string_view utf8);
// Whether the input shows more than `visible` UTF-16 units; reads no further than the unit past them.
bool showsMoreThan(std::string_view utf8, int visible);
// For each byte offset of the input (ascending), the visible UTF-16 units before it, the markup read as the whole
// input reads it (with markup off, every unit is visible); one walk of the input.
std::vector<int> visibleUnitsAt(std::string_view utf8, const std::vector<std::size_t>& offsets, bool markup = true);

}  // namespace engine::richtext
